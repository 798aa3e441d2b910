#pragma once

#include <SDL.h>

#include <cstddef>
#include <functional>
#include <span>
#include <vector>

#include "platform/drawing/Surface.h"

namespace rv {

/// Draw calls held back until the frame is whole.
struct QueuedCall {
  int texture = 0;
  SDL_Rect clip{};
  std::size_t first = 0;  // in the frame's quads
  std::size_t count = 0;
};

/// Whether every texel that `quad` reads from `texture`, between texels too, is opaque.
using OpaqueTexels = std::function<bool(int texture, const Quad& quad)>;

/// Whether the renderer draws `quad` the same when clipped closer: not so where it stretches a
/// picture, whose clipped part it then reads from a little further along.
using ClipsExactly = std::function<bool(int texture, const Quad& quad)>;

/// For each quad of the frame, the part of its call's clip where it may still show: a panel
/// drawn over it later, opaque and upright, hides what it covers. Empty where nothing shows.
std::vector<SDL_Rect> UncoveredClips(std::span<const QueuedCall> calls, std::span<const Quad> quads,
                                     const OpaqueTexels& opaque, const ClipsExactly& exact);

/// Whether `quad` is drawn as a rectangle of its colour alone.
bool IsFill(const Quad& quad);
bool Upright(const Quad& quad);

}  // namespace rv
