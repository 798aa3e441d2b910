#pragma once

#include "platform/base/Geometry.h"
#include "platform/scene/Component.h"

namespace rv {

/// Flags.
enum class SwipeDirection { None = 0, left = 1, right = 2 };

/// Pages the car changer's offer when the pointer is swept sideways.
class SwipeManager : public Component {
 public:
  bool IsSwiping(SwipeDirection dir) const;
  /// The press under way will not count as a swipe.
  void IgnorePress() { pressed_ = false; }

  /// In this frame.
  SwipeDirection Direction = SwipeDirection::None;
  /// Window pixels.
  Vec2 touchPosition;
  float swipeResistanceX = 3;

 private:
  /// The tap that opens the screen began before it, and is no swipe.
  void OnEnabled() override { IgnorePress(); }
  void OnFrame() override;

  bool pressed_ = false;
};

}  // namespace rv
