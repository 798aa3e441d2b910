// The window in software keeps its pixels from frame to frame and draws again only where a frame
// changed. Played through, each frame it keeps must be the very frame drawn whole.

#include <gmock/gmock.h>

#include "support/SoftwareWindow.h"
#include "support/TestGame.h"

namespace rv {
namespace {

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
    kept_.Finish();
    whole_.Finish();
    ++frames;
    differing += !kept_.SameAs(whole_);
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
