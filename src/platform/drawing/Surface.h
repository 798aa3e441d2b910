#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/base/Geometry.h"

namespace rv {

/// Red, green, blue and alpha; not premultiplied.
using Pixel = std::array<std::uint8_t, 4>;

struct Bitmap {
  Bitmap() = default;
  Bitmap(int across, int down, Pixel ground = {255, 255, 255, 0})
      : width(across), height(down), pixels(static_cast<std::size_t>(across) * down, ground) {}

  Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

/// x and y in pixels; u and v in shares of the texture.
struct Vertex {
  float x, y;
  Pixel color;
  float u, v;
};

/// A parallelogram: top left, top right, bottom right, bottom left.
using Quad = std::array<Vertex, 4>;

/// Where frames are drawn. This base draws nothing, which serves a benchmark.
class Surface {
 public:
  virtual ~Surface() = default;

  /// Textures are numbered by the caller.
  virtual void CreateTexture(int /*texture*/, int /*width*/, int /*height*/) {}
  virtual void Upload(int /*texture*/, int /*x*/, int /*y*/, const Bitmap&) {}
  virtual void DestroyTexture(int /*texture*/) {}
  virtual void Clear(int /*width*/, int /*height*/, Pixel) {}
  /// One draw call. `clip` is in whole pixels.
  virtual void Draw(int /*texture*/, const Rect& /*clip*/, std::span<const Quad>) {}
  /// After the last draw call of a frame.
  virtual void Finish() {}
};

}  // namespace rv
