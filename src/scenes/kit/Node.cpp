/*
 * Implements the chained calls that build a tree of objects. A Node holds just a pointer, so its
 * methods are const yet change the object, and every copy of a Node refers to the same one. Calls
 * take effect at once and in the order written, so a later one overrides an earlier one.
 */
#include "scenes/kit/Node.h"

#include "platform/widgets/Controls.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace rv {

Node::Node(std::string name, const Nodes& children) : object_(&Object::Create(std::move(name))) {
  Holding(children);
}

Node Node::Named(std::string name) const {
  object_->name = std::move(name);
  return *this;
}

Node Node::Tagged(std::string tag) const {
  object_->tag = std::move(tag);
  return *this;
}

Node Node::Holding(const Nodes& children) const {
  // Children are attached in list order, which is the order that rows and columns lay them out in.
  for (const Node& child : children) child->SetParent(object_);
  return *this;
}

Node Node::Hidden() const {
  object_->SetActive(false);
  return *this;
}

Node Node::Blocking() const {
  object_->catchesClicks = true;
  return *this;
}

Node Node::Clipped() const {
  object_->clips = true;
  return *this;
}

Node Node::Width(Length width) const {
  object_->box.width = width;
  return *this;
}

Node Node::Height(Length height) const {
  object_->box.height = height;
  return *this;
}

Node Node::Anchor(double x, double y) const {
  object_->box.anchor = {x, y};
  return *this;
}

Node Node::Floating(double x, double y, Vec2 offset) const {
  object_->box.floating = true;
  // For a floating object the position serves as the offset from its anchor.
  object_->position = offset;
  return Anchor(x, y);
}

Node Node::Margin(const Insets& margin) const {
  object_->box.margin = margin;
  return *this;
}

Node Node::Padding(const Insets& padding) const {
  object_->box.padding = padding;
  return *this;
}

Node Node::Gap(double gap) const {
  // Sets both directions, so that a grid is spaced between its rows as well as its columns.
  object_->box.gap = {gap, gap};
  return *this;
}

Node Node::Justify(double share) const {
  object_->box.justify = share;
  return *this;
}

Node Node::Ground(Color top, Color bottom, double radius) const {
  // Reuses the plate if there is one, so a second call replaces the colours and radius but leaves
  // the edge and lip as they were.
  return Setup<Plate>([&](Plate& plate) {
    plate.top = top;
    plate.bottom = bottom;
    plate.radius = radius;
  });
}

Node Node::Edge(Color color, double width) const {
  // Needs a plate on this very object, so Ground has to come first.
  Plate& plate = *object_->Get<Plate>();
  plate.edge = color;
  plate.edgeWidth = width;
  return *this;
}

Node Node::TextSize(double size) const {
  // Takes the first label at or below the object, so a label held by a child must be attached
  // before this call. With several labels, only the first changes.
  object_->GetInChildren<Label>()->style.size = size;
  return *this;
}

Node Node::TextColor(Color color) const {
  object_->GetInChildren<Label>()->color = color;
  return *this;
}

Node Node::TextFont(Font font) const {
  object_->GetInChildren<Label>()->style.font = font;
  return *this;
}

Node Node::Align(double x, double y) const {
  object_->GetInChildren<Label>()->align = {x, y};
  return *this;
}

Node Node::Wrapped() const {
  object_->GetInChildren<Label>()->style.wraps = true;
  return *this;
}

Node Node::Tint(Color color) const {
  object_->GetInChildren<Image>()->color = color;
  return *this;
}

Node Node::OnClick(Action action) const {
  // Adds to the actions already there, whereas Sound replaces the earlier sound.
  object_->GetInChildren<Button>()->onClick.Add(std::move(action));
  return *this;
}

Node Node::Sound(std::string name) const {
  object_->GetInChildren<Button>()->clickSound = std::move(name);
  return *this;
}

Node Node::Bind(Ref<Object>& field) const {
  // The field is written during the call, so it has to exist by then.
  field = object_;
  return *this;
}

}  // namespace rv
