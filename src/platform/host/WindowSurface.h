/*
 * Turns the quads of a frame into SDL renderer calls, by one of two paths that Draw chooses. With
 * a hardware renderer the quads go out as one batch of triangles. With a software one, InBands
 * first cuts top-to-bottom shades into rows of one colour; Draw then walks the result in order,
 * sending flat quads to Fill and the runs between them to Geometry. Textures go by the caller's
 * numbers and must be created before they are uploaded to or destroyed.
 */
#pragma once

#include <SDL.h>

#include <algorithm>
#include <map>
#include <span>
#include <vector>

#include "platform/base/Maths.h"
#include "platform/drawing/Surface.h"

namespace rv {

/// Draws the frames through an SDL renderer.
class WindowSurface : public Surface {
 public:
  /// `software` says that the renderer draws with the processor, which copies quads of one colour
  /// far faster than it fills triangles, and pixels of the window's own layout fastest.
  WindowSurface(SDL_Renderer* renderer, bool software)
      : renderer_(renderer),
        format_(software ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGBA32),
        software_(software) {}

  void CreateTexture(int texture, int width, int height) override {
    SDL_Texture* made = textures_[texture] =
        SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STATIC, width, height);
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
  }

  void Upload(int texture, int x, int y, const Bitmap& bitmap) override {
    const SDL_Rect area{x, y, bitmap.width, bitmap.height};
    const void* pixels = bitmap.pixels.data();
    std::vector<Pixel> converted;
    // Bitmaps hold red, green, blue and alpha bytes in that order. A software renderer's textures
    // do not, so for them a converted copy is made, with rows of the same length.
    if (format_ != SDL_PIXELFORMAT_RGBA32) {
      converted.resize(bitmap.pixels.size());
      SDL_ConvertPixels(bitmap.width, bitmap.height, SDL_PIXELFORMAT_RGBA32, pixels,
                        bitmap.width * 4, format_, converted.data(), bitmap.width * 4);
      pixels = converted.data();
    }
    SDL_UpdateTexture(textures_[texture], &area, pixels, bitmap.width * 4);
  }

  void DestroyTexture(int texture) override {
    SDL_DestroyTexture(textures_.extract(texture).mapped());
  }

  // The size is ignored, because SDL clears the whole target.
  void Clear(int, int, Pixel ground) override {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, ground[0], ground[1], ground[2], ground[3]);
    SDL_RenderClear(renderer_);
  }

  void Draw(int texture, const Rect& clip, std::span<const Quad> quads) override {
    const SDL_Rect area{Saturate(clip.x), Saturate(clip.y), Saturate(clip.w), Saturate(clip.h)};
    if (SDL_RectEmpty(&area)) return;
    SDL_RenderSetClipRect(renderer_, &area);
    if (!software_) return Geometry(texture, quads);
    quads = InBands(quads);
    // Painting order is kept: for A, B, a fill and C, the triangles of A and B go out first, then
    // the rectangle, then C.
    while (!quads.empty()) {
      const auto fill = std::ranges::find_if(quads, &WindowSurface::IsFill);
      Geometry(texture, {quads.begin(), fill});
      if (fill == quads.end()) return;
      Fill(*fill);
      quads = {fill + 1, quads.end()};
    }
  }

 private:
  void Geometry(int texture, std::span<const Quad> quads) {
    static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
    if (quads.empty()) return;
    const int count = static_cast<int>(quads.size());
    // The list of indices grows and is reused, since quad n has the same indices in any batch.
    // With 12 indices there for two quads, a batch of three starts at 12 / 6 * 4 = 8 and adds 8,
    // 9, 10 and 8, 10, 11.
    for (int first = static_cast<int>(indices_.size()) / 6 * 4; first < count * 4; first += 4) {
      indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    SDL_RenderGeometry(renderer_, textures_[texture],
                       reinterpret_cast<const SDL_Vertex*>(quads.data()), count * 4,
                       indices_.data(), count * 6);
  }

  static bool Upright(const Quad& quad) {
    return quad[0].y == quad[1].y && quad[3].y == quad[2].y && quad[0].x == quad[3].x &&
           quad[1].x == quad[2].x;
  }

  /// The painter fills an area by stretching one white texel over it; the processor fills it
  /// fastest as a rectangle of the quad's colour, and fastest of all where that is opaque.
  static bool IsFill(const Quad& quad) {
    // Corners 0 and 3 lie on the left edge. The right edge is taken to have the same colours, here
    // and in InBands.
    return Upright(quad) && quad[0].color == quad[3].color &&
           std::ranges::all_of(quad, [&](const Vertex& corner) {
             return corner.u == quad[0].u && corner.v == quad[0].v;
           });
  }

  void Fill(const Quad& quad) {
    const Pixel& color = quad[0].color;
    SDL_SetRenderDrawBlendMode(renderer_,
                               color[3] == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color[0], color[1], color[2], color[3]);
    // Corners may run from right to left or bottom to top; sorting them keeps the size from being
    // negative. From x 30 and 10 come left 10 and width 20.
    const auto [left, right] = std::minmax(quad[0].x, quad[1].x);
    const auto [top, bottom] = std::minmax(quad[0].y, quad[3].y);
    const SDL_FRect area{left, top, right - left, bottom - top};
    SDL_RenderFillRectF(renderer_, &area);
  }

  /// An upright quad that shades from top to bottom becomes one quad of one colour per row of
  /// pixels, each with the colour at the row's centre, as a triangle would be shaded there.
  std::span<const Quad> InBands(std::span<const Quad> quads) {
    bands_.clear();
    for (const Quad& quad : quads) {
      // The last test also keeps the divisions by height below from meeting zero.
      if (!Upright(quad) || quad[0].color == quad[3].color || quad[3].y <= quad[0].y) {
        bands_.push_back(quad);
        continue;
      }
      const float top = quad[0].y;
      const float height = quad[3].y - top;
      // Both edges are rounded, so quads that share an edge neither overlap nor leave a row
      // between them. A quad from 10.4 to 13.6 gives rows 10 to 13; one from 10.1 to 10.4 gives
      // none.
      for (float row = std::round(top); row < std::round(quad[3].y); ++row) {
        // For 10.4 to 13.6, row 10 starts at share -0.125 and row 13 ends at 1.125; the limits
        // keep the texture coordinates within the quad's own.
        const float upper = std::max(0.0f, (row - top) / height);
        const float lower = std::min(1.0f, (row + 1 - top) / height);
        // From alpha 0 at y 10 to 200 at y 14, row 10 takes share 0.125 and gets 25, and row 13
        // takes 0.875 and gets 175.
        const Pixel shade = Mix(quad[0].color, quad[3].color, (row + 0.5f - top) / height);
        const auto at = [&](const Vertex& from, const Vertex& to, float share, float y) {
          return Vertex{from.x, y, shade, from.u + (to.u - from.u) * share,
                        from.v + (to.v - from.v) * share};
        };
        bands_.push_back({at(quad[0], quad[3], upper, row), at(quad[1], quad[2], upper, row),
                          at(quad[1], quad[2], lower, row + 1),
                          at(quad[0], quad[3], lower, row + 1)});
      }
    }
    return bands_;
  }

  static Pixel Mix(Pixel from, Pixel to, float share) {
    share = std::clamp(share, 0.0f, 1.0f);
    Pixel mixed;
    for (std::size_t i = 0; i < mixed.size(); ++i) {
      // The half rounds to the nearest value, as the cast cuts off the fraction.
      mixed[i] = static_cast<std::uint8_t>(from[i] + (to[i] - from[i]) * share + 0.5f);
    }
    return mixed;
  }

  SDL_Renderer* renderer_;
  SDL_PixelFormatEnum format_;
  bool software_;
  std::map<int, SDL_Texture*> textures_;
  std::vector<int> indices_;
  // Holds what InBands returns a view of, so that view lasts until the next call.
  std::vector<Quad> bands_;
};

}  // namespace rv
