#pragma once

#include "platform/base/Geometry.h"
#include "platform/scene/Component.h"

namespace rv {

/// Flags.
enum class SwipeDirection { None = 0, left = 1, right = 2 };

/// Pages the car changer's offer when the pointer is swept sideways across its own object. A
/// press that begins on a control, or outside the object, is a tap and never pages.
class SwipeManager : public Component {
 public:
  bool IsSwiping(SwipeDirection dir) const;
  /// The press under way will not count as a swipe.
  void IgnorePress() { pressed_ = false; }

  /// In this frame.
  SwipeDirection Direction = SwipeDirection::None;
  /// Canvas units.
  Vec2 touchPosition;
  /// Canvas units across that a swipe covers at least, and more than it goes up or down. A finger
  /// that slips less while it taps does not page.
  float swipeResistanceX = 90;

 private:
  /// The tap that opens the screen began before it, and is no swipe.
  void OnEnabled() override { IgnorePress(); }
  void OnFrame() override;
  bool BeginsHere(Vec2 point) const;

  bool pressed_ = false;
};

}  // namespace rv
