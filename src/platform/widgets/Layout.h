#pragma once

#include <functional>
#include <vector>

#include "platform/widgets/Widget.h"

namespace rv {

/// Gives everything visible its rectangle. Drawing and hit-testing do this themselves; game code
/// calls it only before it reads a rectangle.
void LayOutCanvases();

/// The active top-level objects that carry a canvas, bottom first.
std::vector<Object*> TopLevelCanvases();

/// `state` as the object's own widgets change it.
Inherited Inherit(const Object& object, Inherited state);

/// From the object's own space to its parent's, without its pose.
Transform LocalTransform(const Object& object);

/// Where the object lies on the canvas, as of the last layout.
Rect CanvasRect(const Object& object);

/// A visible object, in canvas units.
struct Placed {
  Object* object;
  Rect rect;
  /// What is left of `rect` inside the lists and the canvas around it; may be empty.
  Rect shown;
  Inherited state;
};

/// Lays out, and lists what is visible in drawing order.
std::vector<Placed> PlaceVisible();

}  // namespace rv
