#pragma once

#include "platform/scene/Component.h"

namespace rv {

/// Shows the start scene for three seconds, then hands over to the game.
class MainMenuLoader : public Component {
 private:
  void OnStarted() override { StartRoutine("LoadGame", LoadGame()); }
  static Routine LoadGame();
};

}  // namespace rv
