#pragma once

#include "platform/base/Geometry.h"

namespace rv {

/// How the canvas lies in a window of that many pixels: as large as fits, in the middle.
struct View {
  int width = 540;
  int height = 960;

  /// Pixels to a layout unit.
  double Scale() const { return std::min(width / kCanvas.w, height / kCanvas.h); }
  Transform ToPixels() const {
    const Vec2 spare = (Vec2(width, height) - kCanvas.Size() * Scale()) * 0.5;
    return {{Scale(), 0}, {0, Scale()}, {std::floor(spare.x), std::floor(spare.y)}};
  }
  Vec2 ToCanvas(Vec2 pixel) const { return (pixel - ToPixels().origin) * (1 / Scale()); }
};

}  // namespace rv
