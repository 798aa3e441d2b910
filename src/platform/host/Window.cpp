#include "platform/host/Window.h"

#include <SDL.h>

#include <chrono>
#include <map>
#include <random>
#include <stdexcept>
#include <thread>

#include "platform/base/Log.h"
#include "platform/base/Maths.h"
#include "platform/drawing/Rasters.h"
#include "platform/host/Engine.h"

namespace rv {
namespace {

using Steady = std::chrono::steady_clock;

class WindowSurface : public Surface {
 public:
  explicit WindowSurface(SDL_Renderer* renderer) : renderer_(renderer) {}

  void CreateTexture(int texture, int width, int height) override {
    SDL_Texture* made = textures_[texture] = SDL_CreateTexture(
        renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
  }

  void Upload(int texture, int x, int y, const Bitmap& bitmap) override {
    const SDL_Rect area{x, y, bitmap.width, bitmap.height};
    SDL_UpdateTexture(textures_[texture], &area, bitmap.pixels.data(), bitmap.width * 4);
  }

  void DestroyTexture(int texture) override {
    SDL_DestroyTexture(textures_.extract(texture).mapped());
  }

  void Clear(int, int, Pixel ground) override {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, ground[0], ground[1], ground[2], ground[3]);
    SDL_RenderClear(renderer_);
  }

  void Draw(int texture, const Rect& clip, std::span<const Quad> quads) override {
    static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
    const int count = static_cast<int>(quads.size());
    for (int first = static_cast<int>(indices_.size()) / 6 * 4; first < count * 4; first += 4) {
      indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    const SDL_Rect area{Saturate(clip.x), Saturate(clip.y), Saturate(clip.w), Saturate(clip.h)};
    if (SDL_RectEmpty(&area)) return;
    SDL_RenderSetClipRect(renderer_, &area);
    SDL_RenderGeometry(renderer_, textures_[texture],
                       reinterpret_cast<const SDL_Vertex*>(quads.data()), count * 4,
                       indices_.data(), count * 6);
  }

 private:
  SDL_Renderer* renderer_;
  std::map<int, SDL_Texture*> textures_;
  std::vector<int> indices_;
};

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
  const bool named =
      SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
  if (!named || SDL_Init(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error("cannot open a window: there is no display");
  }
}

/// The pause between frames where the display does not hold the loop back itself.
Steady::duration ShortestFrame(SDL_Window* window) {
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
  return std::chrono::microseconds(950'000 / std::max(60, mode.refresh_rate));
}

}  // namespace

Window::Window(std::optional<View> size) {
  StartVideo();
  const View view = size.value_or(FittingSize());
  window_ =
      SDL_CreateWindow("Railvault", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, view.width,
                       view.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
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
  host.surface = std::make_shared<WindowSurface>(renderer_);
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
  constexpr auto kMinimisedFrame = std::chrono::milliseconds(100);
  SetIcon(engine);
  const Steady::duration shortest = ShortestFrame(window_);
  for (auto last = Steady::now(); !engine.HasQuit();) {
    // SDL reports the first finger as the mouse, and SIGINT and SIGTERM as a quit.
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, engine);
    const auto now = Steady::now();
    engine.host.view = Pixels();
    engine.Advance(std::chrono::duration<double>(now - std::exchange(last, now)).count());
    if (!minimised_ && !engine.HasQuit()) {
      engine.Draw();
      SDL_RenderPresent(renderer_);
    }
    std::this_thread::sleep_until(now + (minimised_ ? kMinimisedFrame : shortest));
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
