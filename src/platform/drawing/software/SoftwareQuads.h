#pragma once

#include <cstdint>
#include <optional>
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

/// Whole pixels of the target to draw in: from `left` and `top` up to `right` and `bottom`.
struct PixelBounds {
  int left, top, right, bottom;
};

/// How the routines below go along a row: four channels at a time where the processor can, or one
/// at a time; the pixels are the same.
enum class Channels { FourAtATime, OneAtATime };

/// Draws a quad whose corners share one colour onto `target` in a single pass: sampled between
/// texels, multiplied by the colour and blended over what is there, as a graphics card would.
/// Pixels whose centres lie inside the quad are drawn.
void DrawQuadOfOneColour(const Texels& texture, const PackedImage& target, const PixelBounds& clip,
                         const Quad& quad, Channels channels = Channels::FourAtATime);

/// The pixels whose centres lie inside an upright quad, within `clip`.
PixelBounds CoveredPixels(const Quad& quad, const PixelBounds& clip);

/// Fills the pixels whose centres lie inside an upright quad with the colour of its top left
/// corner, laid over what is there.
void FillUpright(const PackedImage& target, const PixelBounds& clip, const Quad& quad,
                 Channels channels = Channels::FourAtATime);

/// Whether an upright quad of one colour shows whole texels within a pixel of their own size.
bool AtOwnSize(const Texels& texture, const Quad& quad);
/// Draws such a quad at that size: its texels multiplied by its colour and laid over what is there.
void CopyAtOwnSize(const Texels& texture, const PackedImage& target, const PixelBounds& clip,
                   const Quad& quad, Channels channels = Channels::FourAtATime);

/// The colour that an upright quad of one colour paints where it spreads a single texel over its
/// pixels, as a tinted copy of that texel would; it may then be filled with it.
std::optional<Pixel> OneTexelColour(const Texels& texture, const Quad& quad);

}  // namespace rv
