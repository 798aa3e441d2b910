#include "platform/host/Window.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <map>
#include <random>
#include <stdexcept>
#include <string_view>
#include <thread>

#include "platform/base/Log.h"
#include "platform/base/Maths.h"
#include "platform/drawing/Rasters.h"
#include "platform/drawing/software/WindowSurface.h"
#include "platform/host/Engine.h"
#include "platform/host/SessionEnd.h"

namespace rv {
namespace {

using Steady = std::chrono::steady_clock;

View FittingSize() {
  SDL_Rect display{0, 0, 1920, 1080};
  SDL_GetDisplayUsableBounds(0, &display);
  // In steps of 9 by 16 pixels, leaving room for the title bar.
  const int steps = std::max(20, std::min(display.w / 9, display.h * 9 / 10 / 16));
  return {steps * 9, steps * 16};
}

void StartVideo() {
  // Left to itself, SDL would settle for a driver that shows nothing.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // SDL would make SIGINT and SIGTERM a close, which a failed save calls off.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  const bool named =
      SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
  if (!named || SDL_Init(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error("cannot open a window: there is no display");
  }
}

/// OpenGL that the processor draws costs far more than SDL's own drawing in software.
bool DrawsInSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned);
  const auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!std::string_view(info.name).starts_with("opengl") || !SDL_GL_GetCurrentContext() || !get) {
    return false;
  }
  constexpr unsigned kVendor = 0x1F00;
  constexpr unsigned kRenderer = 0x1F01;
  std::string names;
  for (const unsigned name : {kVendor, kRenderer}) {
    if (const unsigned char* text = get(name)) names += reinterpret_cast<const char*>(text);
  }
  return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "Software Rasterizer", "SWR"},
                             [&](std::string_view soft) { return names.find(soft) != names.npos; });
}

SDL_Renderer* OpenRenderer(SDL_Window* window) {
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!renderer || !DrawsInSoftware(renderer)) return renderer;
  SDL_DestroyRenderer(renderer);
  // The window's pixels go straight to the display, not through that OpenGL once more.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

bool IsSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

/// The pause between frames where the display does not hold the loop back itself.
Steady::duration ShortestFrame(SDL_Window* window) {
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
  return std::chrono::microseconds(950'000 / std::max(60, mode.refresh_rate));
}

}  // namespace

void ShowFailure(const std::string& line) {
  // Without a display SDL would look for other ways to show it, which may print complaints.
  if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) return;
  // SDL may show the box from a process of its own, and wait for it through any signal.
  EndWithNothingToSave();
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Railvault", line.c_str(), nullptr);
}

Window::Window(std::optional<View> size) {
  StartVideo();
  const View view = size.value_or(FittingSize());
  window_ =
      SDL_CreateWindow("Railvault", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, view.width,
                       view.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window_) renderer_ = OpenRenderer(window_);
  if (!renderer_) throw std::runtime_error(Format("cannot open a window: {}", SDL_GetError()));
  SDL_SetWindowMinimumSize(window_, 90, 160);
}

Window::~Window() {
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

void Window::Equip(Host& host) {
  host.view = Pixels();
  // The software renderer draws into the window's own pixels.
  host.surface = surface_ = std::make_shared<WindowSurface>(
      renderer_, IsSoftware(renderer_), [this] { return SDL_GetWindowSurface(window_); });
  host.sound = OpenSpeakers();
  host.random = std::make_shared<RandomSource>(std::random_device()());
  host.browser = [](const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) Log::Error("Cannot open a browser: {}", SDL_GetError());
  };
}

void Window::SetIcon(Engine& engine) {
  const Picture* picture = engine.resources.FindPicture("Images/AppIcon");
  if (!picture) return;
  Bitmap icon = RasterisePicture(*picture, 128);
  SDL_Surface* image = SDL_CreateRGBSurfaceWithFormatFrom(
      icon.pixels.data(), icon.width, icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window_, image);
  SDL_FreeSurface(image);
}

void Window::Run(Engine& engine) {
  SetIcon(engine);
  const Steady::duration shortest = ShortestFrame(window_);
  OnSessionEnd([&engine] { engine.Quit(); });
  auto touched = Steady::now();
  for (auto last = Steady::now(); !engine.HasQuit();) {
    // SDL reports the first finger as the mouse.
    for (SDL_Event event; SDL_PollEvent(&event);) {
      Handle(event, engine);
      touched = Steady::now();
    }
    if (SessionSignalled()) engine.Quit();
    const auto now = Steady::now();
    engine.host.view = Pixels();
    engine.Advance(std::chrono::duration<double>(now - std::exchange(last, now)).count());
    if (!minimised_ && !engine.HasQuit()) {
      engine.Draw();
      surface_->Present(window_);
    }
    std::this_thread::sleep_until(now + shortest);
    Doze(now + FramePause(now - touched, shortest));
  }
  OnSessionEnd(nullptr);
}

/// The display's rate while the player is at it; a steady, lower rate when nobody is, which
/// keeps slow movement smooth at a fraction of the cost.
Steady::duration Window::FramePause(Steady::duration sinceTouched,
                                    Steady::duration shortest) const {
  constexpr auto kMinimisedFrame = std::chrono::milliseconds(100);
  constexpr auto kCalmFrame = std::chrono::microseconds(33'000);
  constexpr auto kLively = std::chrono::seconds(1);
  if (minimised_) return kMinimisedFrame;
  return sinceTouched < kLively ? shortest : std::max(shortest, Steady::duration(kCalmFrame));
}

/// Until `until`, or sooner when an event comes in, so that a touch is answered at once.
void Window::Doze(Steady::time_point until) {
  for (auto now = Steady::now(); now < until; now = Steady::now()) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - now).count();
    if (SDL_WaitEventTimeout(nullptr, static_cast<int>(left)) == 1) return;
  }
}

void Window::Handle(const SDL_Event& event, Engine& engine) {
  using Kind = PointerEvent::Kind;
  switch (event.type) {
    case SDL_QUIT: return engine.RequestQuit();
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      mouse_ = ToPixels(event.button.x, event.button.y);
      return engine.pointer.Queue({event.button.state ? Kind::Press : Kind::Release, mouse_});
    case SDL_MOUSEMOTION:
      mouse_ = ToPixels(event.motion.x, event.motion.y);
      return engine.pointer.Queue({Kind::Move, mouse_});
    case SDL_MOUSEWHEEL:
      return engine.pointer.Queue(
          {Kind::Wheel, mouse_, event.wheel.preciseY - event.wheel.preciseX});
    case SDL_WINDOWEVENT:
      // Shown again, moved or resized, the window may have lost its pixels.
      surface_->Forget();
      return SetMinimised(SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED, engine);
  }
}

void Window::SetMinimised(bool minimised, Engine& engine) {
  if (std::exchange(minimised_, minimised) == minimised) return;
  minimised ? engine.Pause() : engine.Resume();
}

View Window::Pixels() const {
  View view;
  SDL_GetRendererOutputSize(renderer_, &view.width, &view.height);
  return {std::max(1, view.width), std::max(1, view.height)};
}

// On a dense display a window's coordinates are coarser than its pixels.
Vec2 Window::ToPixels(int x, int y) const {
  int width = 1;
  SDL_GetWindowSize(window_, &width, nullptr);
  return Vec2(x, y) * (1.0 * Pixels().width / std::max(1, width));
}

}  // namespace rv
