#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/host/CoveredQuads.h"

namespace rv {

/// Where a frame differs from the one drawn before it, told from the draw calls of both: a window
/// that keeps its pixels need only draw those parts again. A call that the earlier frame made too,
/// in the same order among the calls that both frames make, paints the same pixels.
class FrameDamage {
 public:
  /// The parts of `window` to draw again for this frame, which is kept for the next; nothing at
  /// all where every call is as before, and no value where the whole window must be drawn. Every
  /// part takes in whole each quad that `exact` says is drawn otherwise when clipped closer.
  std::optional<std::vector<SDL_Rect>> Next(std::span<const QueuedCall> calls,
                                            std::span<const Quad> quads, Pixel ground,
                                            const SDL_Rect& window, const ClipsExactly& exact);

  /// The window's pixels are no longer those of the frame kept, or a texture has changed: the
  /// next frame is drawn whole.
  void Forget() { known_ = false; }

 private:
  struct Frame {
    std::vector<QueuedCall> calls;
    std::vector<Quad> quads;
    std::vector<std::uint64_t> hashes;
    Pixel ground{};
    SDL_Rect window{};
  };

  /// The bounds of the calls that one frame makes and the other does not, in order.
  std::vector<SDL_Rect> Unmatched(const Frame& now) const;

  Frame kept_;
  bool known_ = false;
};

/// Every pixel that the quad may touch within `clip`, a part of the window, with a pixel to spare.
SDL_Rect PixelsTouched(const Quad& quad, const SDL_Rect& clip);

/// `rects` gathered into at most `most` rectangles that hold them all, without drawing much more.
std::vector<SDL_Rect> Gathered(std::vector<SDL_Rect> rects, std::size_t most);

}  // namespace rv
