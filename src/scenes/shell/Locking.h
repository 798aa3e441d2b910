#pragma once

#include "scenes/kit/Node.h"
#include "ui/TutorialManager.h"

namespace rv {

/// Lists the button among those that the tutorial locks.
inline Node LockedByTutorial(Object& manager, Node button) {
  manager.Get<TutorialManager>()->UIButtonsToDisable.emplace_back(&*button);
  return button;
}

}  // namespace rv
