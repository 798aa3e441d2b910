#pragma once

#include <vector>

#include "platform/drawing/View.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/ScrollView.h"

namespace rv {

/// What the mouse or the first finger did, in window pixels.
struct PointerEvent {
  enum class Kind { Press, Move, Release, Wheel };

  Kind kind;
  Vec2 position;
  /// Notches away from the player.
  double wheel = 0;
};

/// The topmost of `placed` that catches a press at that point of the canvas; null for none.
Object* HitTest(const std::vector<Placed>& placed, Vec2 point);

/// Turns presses and moves into clicks, slider drags and scrolling.
class Pointer {
 public:
  /// The running engine's.
  static Pointer& Current();

  void Queue(const PointerEvent& event) { queue_.push_back(event); }
  /// Once a frame, before everything else.
  void Deliver(const View& view);

  /// In this frame.
  bool WentDown() const { return wentDown_; }
  bool WentUp() const { return wentUp_; }
  /// Window pixels.
  Vec2 Position() const { return position_; }
  /// Canvas units: where the last press began, and where the pointer is now.
  Vec2 PressedAt() const { return pressedAt_; }
  Vec2 CanvasPosition() const { return lastPoint_; }
  Ref<Control> Selected() const { return selected_; }

 private:
  enum class Gesture { None, Undecided, Sliding, Scrolling };

  void Press(Vec2 point);
  void Move(Vec2 point);
  void Release(Vec2 point);
  void Decide(Vec2 movement);
  void LetGoOfControl();
  static void Wheel(Vec2 point, double notches);

  std::vector<PointerEvent> queue_;
  bool wentDown_ = false;
  bool wentUp_ = false;
  Vec2 position_;
  Gesture gesture_ = Gesture::None;
  Ref<Control> control_;
  Ref<Control> selected_;
  Ref<ScrollView> list_;
  Vec2 pressedAt_;
  Vec2 lastPoint_;
  Vec2 movedThisFrame_;
  /// Canvas units a second, smoothed over the last few frames.
  Vec2 velocity_;
};

}  // namespace rv
