#pragma once

#include <SDL.h>

#include <algorithm>
#include <memory>

#include "platform/drawing/software/WindowSurface.h"

namespace rv {

/// A window's pixels of its own layout, drawn in software as the window draws them.
struct SoftwareWindow {
  SoftwareWindow(int width, int height)
      : frame(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888)),
        renderer(SDL_CreateSoftwareRenderer(frame)),
        owned(std::make_unique<WindowSurface>(renderer, true, [this] { return frame; })),
        surface(*owned) {}
  SoftwareWindow(const SoftwareWindow&) = delete;
  SoftwareWindow& operator=(const SoftwareWindow&) = delete;
  ~SoftwareWindow() {
    // Its textures go with the renderer.
    owned.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(frame);
  }

  /// Draws what the frame holds back.
  void Finish() {
    surface.Finish();
    SDL_RenderFlush(renderer);
  }
  const Uint32* Row(int y) const {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(frame->pixels) +
                                           y * frame->pitch);
  }
  /// Whether every pixel is that of `other`, to the level.
  bool SameAs(const SoftwareWindow& other) const {
    for (int y = 0; y < frame->h; ++y) {
      if (!std::equal(Row(y), Row(y) + frame->w, other.Row(y))) return false;
    }
    return true;
  }

  SDL_Surface* frame;
  SDL_Renderer* renderer;
  std::unique_ptr<WindowSurface> owned;
  WindowSurface& surface;
};

}  // namespace rv
