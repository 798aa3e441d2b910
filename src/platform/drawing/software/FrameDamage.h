#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "platform/drawing/Surface.h"
#include "platform/drawing/software/CoveredQuads.h"

namespace rv {

/// How each quad of a frame is drawn, as the window surface decides it.
struct QuadRules {
  /// For each quad, the part of its call's clip where it shows.
  std::span<const SDL_Rect> shown;
  OpaqueTexels opaque;
  ClipsExactly exact;
  /// The part of a quad whose texels are not all clear, or the quad itself.
  std::function<Quad(int texture, const Quad& quad)> visible;
};

/// Where a frame differs from the one drawn before it, told from the quads of both: a window that
/// keeps its pixels need only draw those parts again. A quad drawn in the earlier frame too, by
/// the same texture and clip and in the same order among the quads that both frames draw, paints
/// the same pixels; where an opaque quad drawn later covers a quad, that one does not show.
class FrameDamage {
 public:
  /// The parts of `window` to draw again for this frame, which is kept for the next: none at all
  /// where every quad is as before, and no value where the whole window must be drawn. Every part
  /// takes in whole each quad that is drawn otherwise when clipped closer.
  std::optional<std::vector<SDL_Rect>> Next(std::span<const QueuedCall> calls,
                                            std::span<const Quad> quads, const QuadRules& rules,
                                            Pixel ground, const SDL_Rect& window);

  /// The window's pixels are no longer those of the frame kept, or a texture has changed: the
  /// next frame is drawn whole.
  void Forget() { known_ = false; }

 private:
  struct Drawn {
    int texture;
    SDL_Rect clip;
    std::uint64_t hash;
    SDL_Rect shown;  // the part of the clip where it shows
  };
  struct Covering {
    std::size_t quad;
    SDL_Rect area;
  };
  struct Frame {
    std::vector<Drawn> drawn;
    std::vector<Quad> quads;
    std::vector<Covering> covers;  // in the order drawn
    Pixel ground{};
    SDL_Rect window{};
  };

  void Take(std::span<const QueuedCall> calls, std::span<const Quad> quads, const QuadRules& rules,
            std::vector<SDL_Rect>& inexact);
  /// Where the quads show that one frame draws and the other does not.
  std::vector<SDL_Rect> Unmatched(const QuadRules& rules) const;

  Frame kept_;
  Frame now_;
  bool known_ = false;
};

/// Every pixel that the quad may touch within `clip`, a part of the window, with a pixel to spare.
SDL_Rect PixelsTouched(const Quad& quad, const SDL_Rect& clip);

/// `rects` gathered into at most `most` rectangles that hold them all, without drawing much more.
std::vector<SDL_Rect> Gathered(std::span<const SDL_Rect> rects, std::size_t most);

/// `area` less `cover`, as up to four rectangles added to `out`.
void Subtract(const SDL_Rect& area, const SDL_Rect& cover, std::vector<SDL_Rect>& out);

}  // namespace rv
