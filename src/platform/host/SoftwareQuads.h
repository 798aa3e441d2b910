#pragma once

#include <cstdint>
#include <vector>

#include "platform/drawing/Surface.h"

namespace rv {

/// Pixels packed as 0xAARRGGBB, the layout of the window's own pixels.
struct PackedImage {
  int width = 0;
  int height = 0;
  int pitch = 0;  // in pixels
  std::uint32_t* pixels = nullptr;
};

/// A texture's pixels kept beside the renderer's, for the processor to read.
struct Texels {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

/// Draws a quad whose corners share one colour onto `target` in a single pass: sampled between
/// texels, multiplied by the colour and blended over what is there, as a graphics card would.
/// Pixels whose centres lie inside the quad are drawn; `clip` is in whole pixels.
void DrawQuadOfOneColour(const Texels& texture, const PackedImage& target, int clipLeft,
                         int clipTop, int clipRight, int clipBottom, const Quad& quad);

}  // namespace rv
