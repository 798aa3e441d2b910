#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "platform/host/Host.h"

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace rv {

class Engine;
class WindowSurface;

/// The game's window, with its input and its frame loop. It must outlive the engine.
class Window {
 public:
  /// Without a size it takes one that fits the display. Throws when there is no display.
  explicit Window(std::optional<View> size);
  Window(const Window&) = delete;
  ~Window();

  /// Gives the host this window's surface, the speakers, the browser and unpredictable draws.
  void Equip(Host& host);
  /// Until the player, SIGINT, SIGTERM or SIGHUP quits the game, or the display goes away.
  void Run(Engine& engine);

 private:
  void SetIcon(Engine& engine);
  void Handle(const SDL_Event& event, Engine& engine);
  void SetMinimised(bool minimised, Engine& engine);
  std::chrono::steady_clock::duration FramePause(
      std::chrono::steady_clock::duration sinceTouched,
      std::chrono::steady_clock::duration shortest) const;
  static void Doze(std::chrono::steady_clock::time_point until);
  View Pixels() const;
  Vec2 ToPixels(int x, int y) const;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::shared_ptr<WindowSurface> surface_;
  bool minimised_ = false;
  Vec2 mouse_;
};

/// For a game that cannot start: the line in a message box, when there is a display to show it on,
/// until the player closes it.
void ShowFailure(const std::string& line);

}  // namespace rv
