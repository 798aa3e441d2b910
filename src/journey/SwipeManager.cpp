/*
 * Turns a sideways sweep into one page step. OnFrame records where a press starts and whether it
 * belongs to this object, then measures the travel on release and asks the UI manager for the
 * previous or next car.
 */
#include "journey/SwipeManager.h"

#include <cmath>
#include <utility>

#include "platform/widgets/Controls.h"
#include "platform/widgets/Pointer.h"
#include "ui/UIManager.h"

namespace rv {

bool SwipeManager::IsSwiping(SwipeDirection dir) const {
  const int wanted = static_cast<int>(dir);
  return (static_cast<int>(Direction) & wanted) == wanted;
}

// Climbs from the object hit towards the root; meeting a control before this object rejects the
// press.
bool SwipeManager::BeginsHere(Vec2 point) const {
  for (Object* hit = HitTest(PlaceVisible(), point); hit; hit = hit->Parent().Get()) {
    if (hit == &Owner()) return true;
    if (hit->Get<Control>()) return false;
  }
  return false;
}

void SwipeManager::OnFrame() {
  Direction = SwipeDirection::None;
  const Pointer& pointer = Pointer::Current();
  if (pointer.WentDown()) {
    touchPosition = pointer.PressedAt();
    pressed_ = BeginsHere(touchPosition);
  }
  // The exchange uses up the press, so one press pages at most once.
  if (!pointer.WentUp() || !std::exchange(pressed_, false)) return;
  const Vec2 moved = pointer.CanvasPosition() - touchPosition;
  if (std::abs(moved.x) < swipeResistanceX || std::abs(moved.x) <= std::abs(moved.y)) return;
  Direction = moved.x > 0 ? SwipeDirection::right : SwipeDirection::left;
  if (IsSwiping(SwipeDirection::left)) {
    UIManager::instance->AvailableCar_Previous();
  } else {
    UIManager::instance->AvailableCar_Next();
  }
}

}  // namespace rv
