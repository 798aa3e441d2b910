/*
 * Computes rectangles for the object tree, then flattens the visible part into a list for drawing
 * and hit-testing. Measuring asks children and widgets for natural sizes from the bottom up; Place
 * and Arrange call each other from the top down, fixing an object's rectangle before its
 * children's. Rectangles are relative to the parent, and pose and scrolling enter only through
 * LocalTransform. PlaceVisible therefore has to lay out before Collect turns those rectangles into
 * canvas units.
 */
#include "platform/widgets/Layout.h"

#include "platform/scene/Scene.h"

namespace rv {
namespace {

using Kind = Length::Kind;

double NaturalWidth(const Object& object);
double NaturalHeight(const Object& object, double width);
void Arrange(Object& object);

/// Calls `visit` with each child that takes part in the parent's flow, and its number there.
template <class Visit>
int ForEachInFlow(const Object& parent, const Visit& visit) {
  int count = 0;
  for (int i = 0; i < parent.ChildCount(); ++i) {
    Object& child = parent.ChildAt(i);
    if (child.Active() && !child.box.floating) visit(child, count++);
  }
  return count;
}

/// `room` is what the parent offers, margins taken off.
template <class Natural>
double Resolve(const Length& length, double room, const Natural& natural) {
  // In a room of 200, a Share of 0.5 gives 100 and a Fill all 200. The natural size is a callback,
  // so the subtree is measured only for Fit.
  switch (length.kind) {
    case Kind::Fixed: return length.amount;
    case Kind::Share: return room * length.amount;
    case Kind::Fit: return natural();
    default: return std::max(0.0, room);
  }
}

double WidthIn(const Object& child, double room) {
  return Resolve(child.box.width, room - child.box.margin.Across(),
                 [&] { return NaturalWidth(child); });
}

double HeightIn(const Object& child, double room, double width) {
  return Resolve(child.box.height, room - child.box.margin.Down(),
                 [&] { return NaturalHeight(child, width); });
}

/// The lengths, margins included, of the children of a row or column along its run.
template <class Own>
std::vector<double> ShareOut(const Object& parent, double room, const Own& ownLength) {
  const bool row = parent.box.flow == Flow::Row;
  std::vector<double> lengths;
  std::vector<double> weights;
  double totalWeight = 0;
  // The first pass gives fills nothing but their margins, and takes every length and gap off the
  // room.
  ForEachInFlow(parent, [&](const Object& child, int index) {
    const Length& length = row ? child.box.width : child.box.height;
    const bool fills = length.kind == Kind::Fill;
    const double margins = row ? child.box.margin.Across() : child.box.margin.Down();
    lengths.push_back(margins + (fills ? 0 : ownLength(child)));
    totalWeight += weights.emplace_back(fills ? length.amount : 0);
    room -= lengths.back() + (index == 0 ? 0 : row ? parent.box.gap.x : parent.box.gap.y);
  });
  // Fills split what is left by weight: a room of 300 with gaps of 10, a fixed 80 and fills of
  // weight 1 and 3 leaves 200, shared as 50 and 150. Without fills the loop is skipped, which also
  // avoids dividing by zero.
  for (std::size_t i = 0; totalWeight > 0 && i < lengths.size(); ++i) {
    lengths[i] += std::max(0.0, room) * weights[i] / totalWeight;
  }
  return lengths;
}

std::vector<double> RowWidths(const Object& row, double room) {
  // The lambda keeps the full room while ShareOut reduces its own copy, so a Share refers to the
  // whole row and not to what earlier children left.
  return ShareOut(row, room, [room](const Object& child) { return WidthIn(child, room); });
}

double NaturalWidth(const Object& object) {
  const Box& box = object.box;
  double width = 0;
  ForEachInFlow(object, [&](const Object& child, int index) {
    // The parent's width is not known yet, so a Share or Fill has nothing to refer to and counts
    // with its natural width.
    const Length& length = child.box.width;
    const double own = child.box.margin.Across() +
                       (length.kind == Kind::Fixed ? length.amount : NaturalWidth(child));
    width =
        box.flow == Flow::Row ? width + own + (index > 0 ? box.gap.x : 0) : std::max(width, own);
  });
  // Until here a grid's width is that of its widest child: 50 in 3 columns with gaps of 10 makes
  // 170.
  if (box.flow == Flow::Grid) width = width * box.columns + box.gap.x * (box.columns - 1);
  for (Widget* widget : object.Widgets()) width = std::max(width, widget->NaturalWidth());
  return width + box.padding.Across();
}

double NaturalChildHeight(const Object& child, double width) {
  const Length& length = child.box.height;
  return child.box.margin.Down() +
         (length.kind == Kind::Fixed ? length.amount : NaturalHeight(child, width));
}

double ChildrenHeight(const Object& object, double room) {
  const Box& box = object.box;
  if (box.flow == Flow::Grid) {
    // Rounds up, so 7 children in 3 columns take (7 + 2) / 3 = 3 rows.
    const int rows = (ForEachInFlow(object, [](Object&, int) {}) + box.columns - 1) / box.columns;
    // Each row brings a gap and the last one is taken off again. With no rows that would be
    // negative, hence the lower bound of 0.
    return std::max(0.0, rows * (box.cellHeight + box.gap.y) - box.gap.y);
  }
  // Heights may depend on widths, as with wrapped text, so a row's widths are shared out first.
  // They include margins, which come off again below.
  const auto widths = box.flow == Flow::Row ? RowWidths(object, room) : std::vector<double>();
  double height = 0;
  ForEachInFlow(object, [&](const Object& child, int index) {
    const double own = NaturalChildHeight(
        child, widths.empty() ? WidthIn(child, room) : widths[index] - child.box.margin.Across());
    height = box.flow == Flow::Column ? height + own + (index > 0 ? box.gap.y : 0)
                                      : std::max(height, own);
  });
  return height;
}

double NaturalHeight(const Object& object, double width) {
  const double room = width - object.box.padding.Across();
  double height = ChildrenHeight(object, room);
  for (Widget* widget : object.Widgets()) height = std::max(height, widget->NaturalHeight(room));
  return height + object.box.padding.Down();
}

/// Places a child in its slot. Along a row or column the slot has been cut to size already.
void Place(Object& child, const Rect& slot, Flow flow = Flow::Stack) {
  const Rect room = slot.Inset(child.box.margin);
  // Resolving a Share again in a slot already cut to size would apply it twice: half of 200, then
  // half of 100. WidthIn and HeightIn take the full slot because they subtract the margins
  // themselves. The width comes first, since a Fit height depends on it.
  const double width = flow == Flow::Row ? room.w : WidthIn(child, slot.w);
  const double height = flow == Flow::Column ? room.h : HeightIn(child, slot.h, width);
  child.rect = {room.x + (room.w - width) * child.box.anchor.x,
                room.y + (room.h - height) * child.box.anchor.y, width, height};
  Arrange(child);
}

void ArrangeLine(Object& object, const Rect& room) {
  const Box& box = object.box;
  const bool row = box.flow == Flow::Row;
  const auto lengths =
      row ? RowWidths(object, room.w) : ShareOut(object, room.h, [&](const Object& child) {
        return HeightIn(child, room.h, WidthIn(child, room.w));
      });
  const double gap = row ? box.gap.x : box.gap.y;
  const double run = row ? room.w : room.h;
  // The loop takes off one gap too many, which the extra gap here makes up for. Two lengths of 100
  // with a gap of 10 in a run of 300 leave 310 - 110 - 110 = 90, so justify 0.5 starts them at 45.
  double spare = run + gap;
  for (const double length : lengths) spare -= length + gap;
  double next = spare * box.justify;
  ForEachInFlow(object, [&](Object& child, int index) {
    const double length = lengths[index];
    // Mirrors the position within the run: in that example the first child lands at 155 and the
    // second at 45.
    const double start = box.reversed ? run - next - length : next;
    Place(child,
          row ? Rect{room.x + start, room.y, length, room.h}
              : Rect{room.x, room.y + start, room.w, length},
          box.flow);
    next += length + gap;
  });
}

void ArrangeGrid(Object& object, const Rect& room) {
  const Box& box = object.box;
  // Counting a gap after every column makes the division even: 320 wide with 3 columns and gaps of
  // 10 gives 330 / 3 - 10 = 100.
  const double width = (room.w + box.gap.x) / box.columns - box.gap.x;
  ForEachInFlow(object, [&](Object& child, int index) {
    const int row = index / box.columns;
    Place(child, {room.x + (index % box.columns) * (width + box.gap.x),
                  room.y + row * (box.cellHeight + box.gap.y), width, box.cellHeight});
  });
}

void Arrange(Object& object) {
  // Tests only what the object's own widgets say. A hidden object's children are not arranged and
  // keep their earlier rectangles.
  if (!Inherit(object, {}).visible) return;
  const Rect whole{0, 0, object.rect.w, object.rect.h};
  const Rect room = whole.Inset(object.box.padding);
  if (object.box.flow == Flow::Stack) {
    ForEachInFlow(object, [&](Object& child, int) { Place(child, room); });
  } else if (object.box.flow == Flow::Grid) {
    ArrangeGrid(object, room);
  } else {
    ArrangeLine(object, room);
  }
  // Floating children are placed against the whole rectangle, ignoring the padding.
  for (int i = 0; i < object.ChildCount(); ++i) {
    Object& child = object.ChildAt(i);
    if (child.Active() && child.box.floating) Place(child, whole);
  }
  // Comes last because widgets may read their children's rectangles here, as a ScrollView does to
  // limit its offset.
  for (Widget* widget : object.Widgets()) widget->OnArranged();
}

void Collect(Object& object, Transform transform, Rect clip, Inherited state,
             std::vector<Placed>& placed) {
  if (!object.Active()) return;
  state = Inherit(object, state);
  if (!state.visible) return;
  transform = transform * LocalTransform(object);
  const Rect rect = transform.Bounds({0, 0, object.rect.w, object.rect.h});
  // A parent is listed before its children, so later entries lie on top; HitTest relies on this by
  // searching backwards.
  placed.push_back({&object, rect, rect.Intersection(clip), state});
  // Clip and state are passed by value, so a change reaches the descendants but not the siblings.
  // Clips nest, as `shown` is already cut by the outer one.
  if (object.clips) clip = placed.back().shown;
  for (int i = 0; i < object.ChildCount(); ++i) {
    Collect(object.ChildAt(i), transform, clip, state, placed);
  }
}

}  // namespace

std::vector<Object*> TopLevelCanvases() {
  std::vector<Object*> canvases;
  const Object& root = Scene::Current().Root();
  for (int i = 0; i < root.ChildCount(); ++i) {
    Object& object = root.ChildAt(i);
    if (object.Active() && !object.Widgets().empty() && object.Get<Canvas>()) {
      canvases.push_back(&object);
    }
  }
  return canvases;
}

void LayOutCanvases() {
  for (Object* canvas : TopLevelCanvases()) Place(*canvas, kCanvas);
}

Inherited Inherit(const Object& object, Inherited state) {
  for (const Widget* widget : object.Widgets()) widget->Affect(state);
  return state;
}

Transform LocalTransform(const Object& object) {
  return Transform::About(object.rect.Size() * object.pivot, object.scale, object.rotation,
                          object.rect.Origin() + object.position);
}

Rect CanvasRect(const Object& object) {
  Transform transform = LocalTransform(object);
  for (const Object* above = object.Parent(); above; above = above->Parent()) {
    // The parent's transform goes on the left, so that a point passes through the innermost object
    // first.
    transform = LocalTransform(*above) * transform;
  }
  return transform.Bounds({0, 0, object.rect.w, object.rect.h});
}

std::vector<Placed> PlaceVisible() {
  LayOutCanvases();
  std::vector<Placed> placed;
  for (Object* canvas : TopLevelCanvases()) Collect(*canvas, {}, kCanvas, {}, placed);
  return placed;
}

}  // namespace rv
