/*
 * Finds objects on the screen by name and works them through the engine's pointer queue, as a hand
 * would. Queries take a fresh list of what is placed, pick the target from it and probe for a
 * point where a press would really arrive. Actions then send pointer events, each followed by one
 * frame, so the game moves on with every press, move and release. Layout is in view units and the
 * pointer in pixels, with the view's ToPixels between them. Nothing here draws; a caller who wants
 * a picture must do that.
 */
#include "driver/Finger.h"

#include <stdexcept>

#include "platform/base/Maths.h"
#include "platform/base/Strings.h"
#include "platform/motion/Animator.h"

namespace rv {
namespace {

constexpr double kFrame = 1.0 / 60;

// The name is compared first, before the path is built. The slashes put in front of both sides
// make the match begin at a whole name: "Panel/Buy" does not match "Main/BigPanel/Buy". An object
// without a name can never be a target.
bool Matches(const Placed& placed, std::string_view target) {
  const Object& object = *placed.object;
  if (placed.shown.Empty() || object.name.empty() || !target.ends_with(object.name)) return false;
  return ("/" + object.Path()).ends_with("/" + std::string(target));
}

// The result points into the list, so callers must keep the list in a variable for as long as they
// use it. Two matches throw rather than letting the order of the list decide; a longer path tells
// them apart.
const Placed& FindOne(const std::vector<Placed>& all, const std::string& target) {
  const Placed* found = nullptr;
  for (const Placed& placed : all) {
    if (!Matches(placed, target)) continue;
    if (found) {
      throw std::runtime_error(Format("{} is ambiguous: {} or {}", target, found->object->Path(),
                                      placed.object->Path()));
    }
    found = &placed;
  }
  if (!found) throw std::runtime_error(target + " is not visible");
  return *found;
}

/// A label that has faded out is still laid out, but nobody can read it.
bool Legible(const Label& label) {
  // A transparent parent hides the label as well, so the whole chain is walked. An object with an
  // Entrance is let through even at alpha 0.
  for (const Object* object = &label.Owner(); object; object = object->Parent()) {
    if (object->pose.alpha <= 0 && !object->Get<Entrance>()) return false;
  }
  return label.Enabled();
}

}  // namespace

void Finger::Wait(double seconds) {
  // Rounded to whole frames: 0.25 seconds are 15 frames, while 0.005 seconds are none.
  for (auto left = Saturate<long long>(std::round(seconds / kFrame)); left > 0; --left) {
    engine_.Advance(kFrame);
  }
}

void Finger::Send(PointerEvent::Kind kind, Vec2 pixel) {
  // Kept for Release, which lets go wherever the last event was.
  position_ = pixel;
  engine_.pointer.Queue({kind, pixel});
  engine_.Advance(kFrame);
}

void Finger::Press(Vec2 pixel) { Send(PointerEvent::Kind::Press, pixel); }
void Finger::Move(Vec2 pixel) { Send(PointerEvent::Kind::Move, pixel); }
void Finger::Release() { Send(PointerEvent::Kind::Release, position_); }

void Finger::TapAt(Vec2 pixel) {
  Press(pixel);
  Release();
}

void Finger::Drag(Vec2 from, Vec2 to) {
  constexpr int kMoves = 6;
  Press(from);
  // From 0 to 60 the moves land on 10, 20 and so on up to 60, each in its own frame. With the
  // press, the 15 frames of rest and the release, a drag takes 23 frames.
  for (int i = 1; i <= kMoves; ++i) Move(from + (to - from) * (1.0 * i / kMoves));
  Wait(0.25);
  Release();
}

void Finger::Tap(const std::string& target) { TapAt(*Reach(target).spot); }

// Reach proves that the slider can be used, but the press goes to the point of its present value
// rather than to the spot Reach found. Both points are worked out before the press, while the
// layout is still the one that was looked at.
void Finger::Slide(const std::string& target, float value) {
  const auto* slider = dynamic_cast<Slider*>(Reach(target).widget);
  if (!slider) throw std::runtime_error(target + " is not a slider");
  const Transform toPixels = engine_.host.view.ToPixels();
  const Vec2 from = toPixels.Apply(slider->PointOf(slider->Value()));
  const Vec2 to = toPixels.Apply(slider->PointOf(value));
  Press(from);
  Move(to);
  Release();
}

void Finger::Monkey(int actions, RandomSource& random) {
  const View& view = engine_.host.view;
  for (int i = 0; i < actions; ++i) {
    // Listed anew for each action, since the one before has advanced the game and what was seen is
    // no longer valid.
    auto controls = Controls();
    std::erase_if(controls,
                  [](const auto& seen) { return !seen.spot || Contains(seen.path, "Quit"); });
    // The upper bound is left out, as the index into controls below relies on. Of the ten values,
    // 0 and 1 wait, 2 and 3 drag, and the other six tap. Controls that are not usable are pressed
    // too.
    const int choice = random.Int(0, 10);
    if (controls.empty() || choice < 2) {
      Wait(random.Float(0.05f, 2));
      continue;
    }
    const Vec2 spot = *controls[random.Int(0, static_cast<int>(controls.size()))].spot;
    Press(spot);
    if (choice < 4) {
      // Braces evaluate from left to right, so x is drawn before y and a seed gives the same drag
      // again.
      const Vec2 end{random.Int(0, view.width), random.Int(0, view.height)};
      Move((spot + end) * 0.5);
      Move(end);
    }
    Release();
  }
}

// Tries the middle and then four points nearer the edges, and keeps the first whose topmost object
// belongs to the control. A shown part of 100 by 40 is probed at (50, 20), (20, 20), (80, 20),
// (50, 8) and (50, 32). The points lie in the part that is shown, while rect covers the whole
// object, so a half-scrolled row can still be pressed.
Seen<Control> Finger::See(const std::vector<Placed>& all, const Placed& one,
                          Control& control) const {
  const Transform toPixels = engine_.host.view.ToPixels();
  Seen<Control> seen{&control, one.object->Path(), toPixels.Bounds(one.rect), std::nullopt};
  for (const Vec2 share : {Vec2(0.5, 0.5), {0.2, 0.5}, {0.8, 0.5}, {0.5, 0.2}, {0.5, 0.8}}) {
    const Vec2 point = one.shown.Origin() + one.shown.Size() * share;
    const Object* hit = HitTest(all, point);
    if (hit && hit->GetInParents<Control>().Get() == &control) {
      seen.spot = toPixels.Apply(point);
      break;
    }
  }
  return seen;
}

// The target may be a part of a control, such as its label, since the control is looked for among
// the parents. Whoever gets a result may use its spot unchecked, because a covered control has
// thrown by then.
Seen<Control> Finger::Reach(const std::string& target) const {
  const auto all = PlaceVisible();
  const Placed& placed = FindOne(all, target);
  Control* control = placed.object->GetInParents<Control>();
  if (!control) throw std::runtime_error(target + " is not a control");
  Seen<Control> seen = See(all, placed, *control);
  if (!seen.spot) {
    const Object* cover = HitTest(all, placed.shown.Centre());
    throw std::runtime_error(
        Format("{} is covered by {}", target, cover ? cover->Path() : "nothing"));
  }
  if (!control->Usable()) throw std::runtime_error(target + " is not interactable");
  return seen;
}

bool Finger::Sees(const std::string& target) const {
  return std::ranges::any_of(PlaceVisible(),
                             [&](const Placed& each) { return Matches(each, target); });
}

// Sees settles the usual case of an absent target without an exception. Targets that are
// ambiguous, covered, not interactable or no control at all throw in Reach and count as no.
bool Finger::CanTap(const std::string& target) const {
  try {
    return Sees(target) && Reach(target).spot;
  } catch (const std::runtime_error&) {
    return false;
  }
}

std::string Finger::Read(const std::string& target) const {
  const auto all = PlaceVisible();
  const Label* label = FindOne(all, target).object->GetInChildren<Label>();
  if (!label) throw std::runtime_error(target + " has no label");
  // FindOne has only shown that the target is visible; the label may be a child of it that is
  // switched off or faded out.
  if (!label->Live() || !Legible(*label)) throw std::runtime_error(target + " is not visible");
  return label->PlainText();
}

std::vector<Seen<Label>> Finger::Labels() const {
  std::vector<Seen<Label>> labels;
  for (const Placed& placed : PlaceVisible()) {
    Label* label = placed.object->Get<Label>();
    if (!label || placed.shown.Empty() || label->text.empty() || !Legible(*label)) continue;
    labels.push_back(
        {label, placed.object->Path(), engine_.host.view.ToPixels().Bounds(placed.rect), {}});
  }
  return labels;
}

// Covered and unusable controls are listed too, so callers must look at spot before they press.
std::vector<Seen<Control>> Finger::Controls() const {
  std::vector<Seen<Control>> controls;
  const auto all = PlaceVisible();
  for (const Placed& placed : all) {
    Control* control = placed.object->Get<Control>();
    if (control && control->CatchesClicks() && !placed.shown.Empty()) {
      controls.push_back(See(all, placed, *control));
    }
  }
  return controls;
}

}  // namespace rv
