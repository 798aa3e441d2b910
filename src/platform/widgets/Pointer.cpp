/*
 * Replays queued input against the current layout and decides what each press becomes. A press
 * starts undecided, unless it lands on a draggable control outside any list, which slides at once.
 * Moving past the threshold may turn it into sliding or scrolling; released while still undecided
 * over the same usable control, it is a click. Scrolling takes the press away from the control and
 * ends in a glide at the smoothed speed.
 */
#include "platform/widgets/Pointer.h"

#include <ranges>

#include "platform/scene/Scene.h"
#include "platform/time/Time.h"

namespace rv {
namespace {

// Canvas units.
constexpr double kDragThreshold = 28;
constexpr double kWheelNotch = 260;
/// A flung list coasts as far as the finger would have gone in this many seconds.
constexpr double kFlingTime = 0.22;

bool Catches(const Placed& placed) {
  const Object& object = *placed.object;
  // A group that refuses clicks overrules both the object and its widgets.
  return placed.state.catchesClicks &&
         (object.catchesClicks || std::ranges::any_of(object.Widgets(), &Widget::CatchesClicks));
}

template <class T>
Ref<T> FindAt(Vec2 point) {
  const Object* hit = HitTest(PlaceVisible(), point);
  return hit ? hit->GetInParents<T>() : nullptr;
}

}  // namespace

Object* HitTest(const std::vector<Placed>& placed, Vec2 point) {
  for (const Placed& each : std::views::reverse(placed)) {
    if (each.shown.Contains(point) && Catches(each)) return each.object;
  }
  return nullptr;
}

Ref<Control> Control::Selected() { return Pointer::Current().Selected(); }

void Pointer::Deliver(const View& view) {
  wentDown_ = wentUp_ = false;
  // A press and its release get a frame each, so that whoever polls sees both places.
  while (!queue_.empty() && !wentDown_ && !wentUp_) {
    const PointerEvent event = queue_.front();
    queue_.erase(queue_.begin());
    position_ = event.position;
    const Vec2 point = view.ToCanvas(position_);
    Scene::Current().Guarded([&] {
      if (event.kind == PointerEvent::Kind::Press) Press(point);
      if (event.kind == PointerEvent::Kind::Move) Move(point);
      if (event.kind == PointerEvent::Kind::Release) Release(point);
      if (event.kind == PointerEvent::Kind::Wheel) Wheel(point, event.wheel);
    });
  }
  // Also runs in frames without events, so a finger held still loses speed: 500 falls to 300, then
  // 180. Frames of no duration are left out, as they would divide by zero.
  if (gesture_ == Gesture::Scrolling && Time::FrameTime() > 0) {
    velocity_ = velocity_ * 0.6 + movedThisFrame_ * (0.4 / Time::FrameTime());
  }
  movedThisFrame_ = {};
}

void Pointer::Press(Vec2 point) {
  // A press without a release before it still ends the earlier hold.
  LetGoOfControl();
  wentDown_ = true;
  gesture_ = Gesture::Undecided;
  pressedAt_ = lastPoint_ = point;
  velocity_ = {};
  const Object* hit = HitTest(PlaceVisible(), point);
  list_ = hit ? hit->GetInParents<ScrollView>() : nullptr;
  // An empty drag stops a list that is coasting, but lets a glide made of steps go on.
  if (list_ && (list_->horizontal || list_->vertical)) list_->Drag({});
  const Ref<Control> control = hit ? hit->GetInParents<Control>() : nullptr;
  if (!control || !control->Enabled()) return;
  control_ = control;
  control->held_ = true;
  if (control->Usable()) selected_ = control;
  control->onPointerDown.Raise();
  // In a list a slider waits to see which way the finger goes.
  if (!list_ && control->DragAxis() != Vec2()) {
    gesture_ = Gesture::Sliding;
    Move(point);
  }
}

void Pointer::Decide(Vec2 movement) {
  const Vec2 along = control_ ? control_->DragAxis() * movement : Vec2();
  // A slide needs over half the movement along the control's axis. On a horizontal slider (20, 30)
  // slides, as 20 exceeds 18; (10, 30) does not, as 10 is below 15.8. If the list does not follow
  // either, the gesture stays undecided and the next move asks again.
  if (std::hypot(along.x, along.y) > std::hypot(movement.x, movement.y) / 2) {
    gesture_ = Gesture::Sliding;
  } else if (list_ && list_->FollowsDrag(movement)) {
    gesture_ = Gesture::Scrolling;
    LetGoOfControl();
  }
}

void Pointer::Move(Vec2 point) {
  const Vec2 total = point - pressedAt_;
  if (gesture_ == Gesture::Undecided && std::hypot(total.x, total.y) > kDragThreshold) {
    Decide(total);
  }
  if (gesture_ == Gesture::Sliding && control_ && control_->Live() && control_->Usable()) {
    control_->DragTo(point);
  }
  if (gesture_ == Gesture::Scrolling && list_) {
    list_->Drag(point - lastPoint_);
    movedThisFrame_ = movedThisFrame_ + point - lastPoint_;
  }
  lastPoint_ = point;
}

void Pointer::Release(Vec2 point) {
  if (gesture_ == Gesture::None) return;
  Move(point);
  wentUp_ = true;
  // Cleared only after the final Move, which still needs the gesture.
  const Gesture gesture = std::exchange(gesture_, Gesture::None);
  if (gesture == Gesture::Scrolling && list_) list_->Glide(list_->Allowed(velocity_ * kFlingTime));
  const Ref<Control> control = control_;
  const bool tapped = gesture == Gesture::Undecided && control && control->Usable() &&
                      FindAt<Control>(point).Get() == control.Get();
  if (tapped) control->DragTo(point);
  // The control is released before its click is raised, so click handlers find it no longer held.
  // The local reference is needed because this empties control_.
  LetGoOfControl();
  if (tapped) control->Click();
}

void Pointer::LetGoOfControl() {
  // Emptied before the event is raised, so a handler that leads back here cannot raise it twice.
  const Ref<Control> control = std::exchange(control_, nullptr);
  if (!control) return;
  control->held_ = false;
  control->onPointerUp.Raise();
}

void Pointer::Wheel(Vec2 point, double notches) {
  const Ref<ScrollView> list = FindAt<ScrollView>(point);
  if (list) list->Glide(list->Allowed(Vec2(notches, notches) * kWheelNotch));
}

}  // namespace rv
