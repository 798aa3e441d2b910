#pragma once

#include <string>

namespace rv {

class Engine;

/// Gives the engine the two scenes and the templates, and asks for the start scene. Throws when
/// the settings would not let the game run.
void InstallGame(Engine& engine);

/// The name of the game scene's screen state; empty in any other scene.
std::string ScreenStateName();

}  // namespace rv
