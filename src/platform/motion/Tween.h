#pragma once

#include "platform/scene/Object.h"

namespace rv::Tween {

/// Eases the scale of the object's pose. Scale tweens of one object wait their turn, so an up and
/// a down started together make a pulse.
void Scale(Object& object, double to, double seconds);

/// Eases the object's position, in place of a move that is under way.
void Move(Object& object, Vec2 to, double seconds);

}  // namespace rv::Tween
