#include "journey/SwipeManager.h"

#include <utility>

#include "platform/widgets/Pointer.h"
#include "ui/UIManager.h"

namespace rv {

bool SwipeManager::IsSwiping(SwipeDirection dir) const {
  const int wanted = static_cast<int>(dir);
  return (static_cast<int>(Direction) & wanted) == wanted;
}

void SwipeManager::OnFrame() {
  Direction = SwipeDirection::None;
  const Pointer& pointer = Pointer::Current();
  if (pointer.WentDown()) {
    touchPosition = pointer.Position();
    pressed_ = true;
  }
  if (!pointer.WentUp() || !std::exchange(pressed_, false)) return;
  const double moved = pointer.Position().x - touchPosition.x;
  if (std::abs(moved) <= swipeResistanceX) return;
  Direction = moved > 0 ? SwipeDirection::right : SwipeDirection::left;
  if (IsSwiping(SwipeDirection::left)) {
    UIManager::instance->AvailableCar_Previous();
  } else {
    UIManager::instance->AvailableCar_Next();
  }
}

}  // namespace rv
