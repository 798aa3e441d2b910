#pragma once

#include <string>
#include <vector>

#include "platform/drawing/TextLayout.h"
#include "platform/scene/Object.h"

namespace rv {

class Node;
using Nodes = std::vector<Node>;

/// An object under construction. Every call returns the node again, so that a screen is written
/// as one tree that reads like its layout. Build only inside a scene or a template.
class Node {
 public:
  /// Fills its parent, and stacks its children.
  explicit Node(std::string name = "", const Nodes& children = {});
  explicit Node(Object& object) : object_(&object) {}

  Object& operator*() const { return *object_; }
  Object* operator->() const { return object_; }

  Node Named(std::string name) const;
  Node Tagged(std::string tag) const;
  /// Appends children.
  Node Holding(const Nodes& children) const;
  Node Hidden() const;
  /// Presses do not pass through it.
  Node Blocking() const;
  Node Clipped() const;

  Node Width(Length width) const;
  Node Height(Length height) const;
  Node Size(Length width, Length height) const { return Width(width).Height(height); }
  Node Size(Length side) const { return Size(side, side); }
  Node Anchor(double x, double y) const;
  /// Out of the parent's flow: anchored to its whole rectangle, then moved by `offset`.
  Node Floating(double x, double y, Vec2 offset = {}) const;
  Node Margin(const Insets& margin) const;
  Node Padding(const Insets& padding) const;
  Node Padding(double across, double down) const { return Padding({across, down, across, down}); }
  Node Padding(double all) const { return Padding(all, all); }
  Node Gap(double gap) const;
  Node Justify(double share) const;

  /// A plate behind the object's children. Give it before any other widget of the same object.
  Node Ground(Color color, double radius = 0) const { return Ground(color, color, radius); }
  Node Ground(Color top, Color bottom, double radius) const;
  Node Edge(Color color, double width = 3) const;

  // These reach the first label, image or button at or below the object.
  Node TextSize(double size) const;
  Node TextColor(Color color) const;
  Node TextFont(Font font) const;
  Node Align(double x, double y = 0.5) const;
  Node Left() const { return Align(0); }
  Node Right() const { return Align(1); }
  Node Wrapped() const;
  Node Tint(Color color) const;
  Node OnClick(Action action) const;
  template <class T>
  Node OnClick(T& component, void (T::*method)()) const {
    return OnClick([target = Ref<T>(&component), method] { ((*target).*method)(); });
  }
  Node Sound(std::string name) const;

  template <class T, class... Arguments>
  Node With(Arguments&&... arguments) const {
    object_->Add<T>(std::forward<Arguments>(arguments)...);
    return *this;
  }
  /// Calls `change` with the object's component of that type, which is added when it has none.
  template <class T, class Change>
  Node Setup(const Change& change) const {
    const Ref<T> component = object_->Get<T>();
    change(component ? *component : object_->Add<T>());
    return *this;
  }
  /// Points a component's field at the object, or at the first `T` at or below it.
  Node Bind(Ref<Object>& field) const;
  template <class T>
  Node Bind(Ref<T>& field) const {
    field = &*object_->GetInChildren<T>();
    return *this;
  }

 private:
  Object* object_;
};

}  // namespace rv
