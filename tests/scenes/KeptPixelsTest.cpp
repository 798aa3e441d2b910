// The window in software keeps its pixels from frame to frame and draws again only where a frame
// changed. Played through, each frame it keeps must be the very frame drawn whole.

#include <SDL.h>
#include <gmock/gmock.h>

#include "platform/drawing/software/WindowSurface.h"
#include "support/TestGame.h"

namespace rv {
namespace {

/// A window of the window's own pixel layout, drawn in software.
struct SoftwareWindow {
  SoftwareWindow(int width, int height)
      : frame(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888)),
        renderer(SDL_CreateSoftwareRenderer(frame)),
        surface(renderer, true, [this] { return frame; }) {}
  ~SoftwareWindow() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(frame);
  }
  const Uint32* Row(int y) const {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(frame->pixels) +
                                           y * frame->pitch);
  }

  SDL_Surface* frame;
  SDL_Renderer* renderer;
  WindowSurface surface;
};

/// Draws every frame into a window that keeps its pixels and into one drawn whole, and counts the
/// frames in which the two differ.
class TwoWindows : public Surface {
 public:
  explicit TwoWindows(const View& view)
      : kept_(view.width, view.height), whole_(view.width, view.height) {}

  void CreateTexture(int texture, int width, int height) override {
    for (WindowSurface* window : Both()) window->CreateTexture(texture, width, height);
  }
  void Upload(int texture, int x, int y, const Bitmap& bitmap) override {
    for (WindowSurface* window : Both()) window->Upload(texture, x, y, bitmap);
  }
  void DestroyTexture(int texture) override {
    for (WindowSurface* window : Both()) window->DestroyTexture(texture);
  }
  void Clear(int width, int height, Pixel ground) override {
    whole_.surface.Forget();
    for (WindowSurface* window : Both()) window->Clear(width, height, ground);
  }
  void Draw(int texture, const Rect& clip, std::span<const Quad> quads) override {
    for (WindowSurface* window : Both()) window->Draw(texture, clip, quads);
  }
  void Finish() override {
    for (SoftwareWindow* window : {&kept_, &whole_}) {
      window->surface.Finish();
      SDL_RenderFlush(window->renderer);
    }
    ++frames;
    for (int y = 0; y < kept_.frame->h; ++y) {
      if (!std::equal(kept_.Row(y), kept_.Row(y) + kept_.frame->w, whole_.Row(y))) {
        ++differing;
        return;
      }
    }
  }

  int frames = 0;
  int differing = 0;

 private:
  std::array<WindowSurface*, 2> Both() { return {&kept_.surface, &whole_.surface}; }

  SoftwareWindow kept_;
  SoftwareWindow whole_;
};

// The gauges' needles, the cars and the sun move over pictures stretched across the window, and
// a screen dims the world behind it.
TEST(KeptPixelsInPlay, AreThoseOfEachFrameDrawnWhole) {
  SDL_Init(0);
  TestGame game;
  auto windows = std::make_shared<TwoWindows>(game.host.view);
  game.host.surface = windows;
  game.LaunchFrom("late");
  const auto play = [&](double seconds) {
    for (int frame = 0; frame < seconds * 30; ++frame) {
      game.engine().Advance(1.0 / 30);
      game.engine().Draw();
    }
  };
  play(4);
  play(4);
  game.Do("tap FleetButton");
  play(3);
  EXPECT_GT(windows->frames, 300);
  EXPECT_EQ(windows->differing, 0) << "of " << windows->frames << " frames";
}

}  // namespace
}  // namespace rv
