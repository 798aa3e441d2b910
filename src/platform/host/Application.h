#pragma once

#include <string>
#include <string_view>

#include "platform/base/Geometry.h"

/// What the game asks of the running engine as a whole.
namespace rv::Application {

// These three take effect at the end of the frame.
void LoadScene(std::string_view name);
void LoadScene(int buildIndex);
void Quit();
/// Only while the scene is told of a quit that was asked for: the game goes on instead. Says
/// whether it will.
bool CallOffQuit();
/// Ends the game at the end of the frame with no quit and nothing written, and the program with
/// `why` as its error.
void Abandon(std::string why);

/// Only an http or https address is opened; says whether it was one.
bool OpenWebPage(const std::string& address);
/// The window's size in pixels.
Vec2 ScreenSize();

}  // namespace rv::Application
