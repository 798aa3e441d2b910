/*
 * Draws frames through an SDL renderer, by one of two paths. Without software drawing, a draw call
 * goes to the renderer at once as triangles. With it, calls and their quads are queued, and at the
 * frame's end the queue is cut to what is neither covered nor unchanged, then written into the
 * window's pixels where their layout allows, otherwise through the renderer. A frame runs through
 * Clear, Draw, Finish and Present, in that order. Texture changes draw the queue first, because
 * queued calls name textures only by number. The kept copy of a texture's texels decides how its
 * quads can be drawn.
 */
#include "platform/drawing/software/WindowSurface.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "platform/base/Maths.h"

namespace rv {

// ARGB8888 has the same colour masks that Canvas asks for, so kept texels can be written to the
// window without conversion. Without software drawing the canvas function is dropped, so Canvas
// gives null and nothing is held back for it.
WindowSurface::WindowSurface(SDL_Renderer* renderer, bool software,
                             std::function<SDL_Surface*()> canvas)
    : renderer_(renderer),
      format_(software ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGBA32),
      software_(software),
      canvas_(software ? std::move(canvas) : nullptr),
      tinted_(renderer) {}

SDL_Surface* WindowSurface::Canvas() const {
  SDL_Surface* canvas = canvas_ ? canvas_() : nullptr;
  // The drawing routines write 32-bit pixels with red, green and blue at fixed places. Any other
  // layout counts as no canvas, and drawing then goes through the renderer.
  if (!canvas || canvas->format->BytesPerPixel != 4 || canvas->format->Rmask != 0xFF0000 ||
      canvas->format->Gmask != 0xFF00 || canvas->format->Bmask != 0xFF) {
    return nullptr;
  }
  return canvas;
}

template <typename Drawing>
bool WindowSurface::OnCanvas(const Drawing& draw) {
  SDL_Surface* canvas = Canvas();
  if (!canvas) return false;
  // What the renderer still has queued lies beneath.
  SDL_RenderFlush(renderer_);
  if (SDL_LockSurface(canvas) != 0) return false;
  // The row length is handed over in pixels, not bytes: a pitch of 2560 becomes 640.
  draw(PackedImage{canvas->w, canvas->h, canvas->pitch / 4,
                   static_cast<std::uint32_t*>(canvas->pixels)});
  SDL_UnlockSurface(canvas);
  return true;
}

void WindowSurface::CreateTexture(int texture, int width, int height) {
  SDL_Texture* made = textures_[texture] =
      SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STATIC, width, height);
  SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
  if (software_) {
    // The texels start as zeros, which read as clear until something is uploaded. Widening the
    // width first keeps the product from overflowing an int.
    texels_[texture] = {width, height, std::vector<std::uint32_t>(std::size_t(width) * height)};
  }
}

void WindowSurface::Upload(int texture, int x, int y, const Bitmap& bitmap) {
  const SDL_Rect area{x, y, bitmap.width, bitmap.height};
  const void* pixels = bitmap.pixels.data();
  std::vector<Pixel> converted;
  // Bitmaps come as RGBA32. The converted copy must outlive both the texture update and Keep,
  // which read it through the same pointer.
  if (format_ != SDL_PIXELFORMAT_RGBA32) {
    converted.resize(bitmap.pixels.size());
    SDL_ConvertPixels(bitmap.width, bitmap.height, SDL_PIXELFORMAT_RGBA32, pixels, bitmap.width * 4,
                      format_, converted.data(), bitmap.width * 4);
    pixels = converted.data();
  }
  // Calls already queued must show the old pixels, so they are drawn before the texture changes.
  DrawEarly();
  // DrawEarly returns without forgetting when nothing is waiting, so it is done here as well: a
  // later frame with the very same quads would otherwise count as unchanged although its picture
  // differs.
  damage_.Forget();
  SDL_UpdateTexture(textures_[texture], &area, pixels, bitmap.width * 4);
  if (!software_) return;
  // The first number of a key is the texture, so this drops whatever was worked out from its old
  // texels.
  std::erase_if(opaque_, [&](const auto& entry) { return entry.first[0] == texture; });
  std::erase_if(visible_, [&](const auto& entry) { return entry.first[0] == texture; });
  Keep(texels_[texture], area, static_cast<const std::uint32_t*>(pixels));
  tinted_.Forget(texture, area);
}

void WindowSurface::DestroyTexture(int texture) {
  // The queue looks the texture up when it is drawn, so it must be drawn while the texture still
  // exists.
  DrawEarly();
  damage_.Forget();
  std::erase_if(opaque_, [&](const auto& entry) { return entry.first[0] == texture; });
  std::erase_if(visible_, [&](const auto& entry) { return entry.first[0] == texture; });
  // The texture must be a known one: for an unknown number, extract gives an empty node with no
  // value to read.
  SDL_DestroyTexture(textures_.extract(texture).mapped());
  texels_.erase(texture);
  // The area reaches as far as an int can, so it takes in the whole texture whatever its size.
  tinted_.Forget(texture, {0, 0, SDL_MAX_SINT32, SDL_MAX_SINT32});
}

void WindowSurface::Clear(int width, int height, Pixel ground) {
  // This comes before the new ground is stored, so that a frame left unfinished is still cleared
  // in its own colour.
  DrawEarly();
  view_ = {0, 0, 1.0 * width, 1.0 * height};
  tinted_.Age();
  ground_ = ground;
  // With no value here, Present shows the whole window unless Finish sets the changed parts.
  shown_.reset();
  // On the window's pixels, the clear waits with the draw calls for what the frame changes.
  if ((clearHeld_ = Canvas() != nullptr)) return;
  damage_.Forget();
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, ground[0], ground[1], ground[2], ground[3]);
  SDL_RenderClear(renderer_);
}

void WindowSurface::Draw(int texture, const Rect& clip, std::span<const Quad> quads) {
  // Within the window, the clip's sides cannot overflow.
  const Rect inside = clip.Intersection(view_);
  const SDL_Rect area{Saturate(inside.x), Saturate(inside.y), Saturate(inside.w),
                      Saturate(inside.h)};
  if (SDL_RectEmpty(&area)) return;
  if (!software_) {
    SDL_RenderSetClipRect(renderer_, &area);
    return Geometry(textures_[texture], quads);
  }
  // Held back until the frame is whole, so that what later panels cover is not drawn.
  calls_.push_back({texture, area, queued_.size(), quads.size()});
  queued_.insert(queued_.end(), quads.begin(), quads.end());
}

void WindowSurface::Finish() {
  // With no clear held there is no canvas to compare with the last frame, so whatever is queued is
  // drawn whole.
  if (!clearHeld_) return DrawEarly();
  clearHeld_ = false;
  SDL_Surface* canvas = Canvas();
  const SDL_Rect window{0, 0, canvas ? canvas->w : 0, canvas ? canvas->h : 0};
  // A different surface does not hold the last frame's pixels, so nothing on it can be kept.
  if (canvas != std::exchange(lastCanvas_, canvas)) damage_.Forget();
  // This must come before the rules are used, because it also sets direct_, which ClipsExactly
  // reads.
  const std::vector<SDL_Rect> clips = Uncovered();
  const QuadRules rules{
      clips, [this](int texture, const Quad& quad) { return OpaqueTexels(texture, quad); },
      [this](int texture, const Quad& quad) { return ClipsExactly(texture, quad); },
      [this](int texture, const Quad& quad) { return Visible(texture, quad); }};
  // The comparison needs the queue, so it comes before DrawQueued, which empties it.
  shown_ = damage_.Next(calls_, queued_, rules, ground_, window);
  // Without a list of changed parts, the whole window serves as the single part, so the held clear
  // is still carried out.
  DrawQueued(shown_ ? *shown_ : std::vector{window}, clips);
}

void WindowSurface::Present(SDL_Window* window) {
  if (!shown_) {
    SDL_RenderPresent(renderer_);
  } else if (!shown_->empty()) {
    // Commands still queued in the renderer must reach the window's pixels before these are shown.
    // An empty list means that nothing changed, and then nothing is shown again.
    SDL_RenderFlush(renderer_);
    SDL_UpdateWindowSurfaceRects(window, shown_->data(), static_cast<int>(shown_->size()));
  }
  shown_.reset();
}

void WindowSurface::DrawEarly() {
  if (!clearHeld_ && calls_.empty()) return;
  damage_.Forget();
  const std::vector<SDL_Rect> clips = Uncovered();
  // The clear is taken as done here, so it cannot run twice in a frame. If none was held, the
  // calls are drawn with no parts, over what is already there.
  if (!std::exchange(clearHeld_, false)) return DrawQueued(std::nullopt, clips);
  const SDL_Surface* canvas = Canvas();
  DrawQueued(std::vector{SDL_Rect{0, 0, canvas ? canvas->w : 0, canvas ? canvas->h : 0}}, clips);
}

std::vector<SDL_Rect> WindowSurface::Uncovered() {
  // ClipsExactly depends on this, so it is set before the clips are worked out.
  direct_ = Canvas() != nullptr;
  return UncoveredClips(
      calls_, queued_,
      [this](int texture, const Quad& quad) { return OpaqueTexels(texture, quad); },
      [this](int texture, const Quad& quad) { return ClipsExactly(texture, quad); });
}

void WindowSurface::DrawQueued(const std::optional<std::vector<SDL_Rect>>& parts,
                               const std::vector<SDL_Rect>& clips) {
  // All parts are cleared before the first call is drawn. Clearing between calls could wipe out
  // what an earlier one drew.
  if (parts) std::ranges::for_each(*parts, [this](const SDL_Rect& part) { ClearPart(part); });
  for (const QueuedCall& call : calls_) {
    // clips runs parallel to queued_, one clip per quad. Neighbours with equal clips are drawn
    // together: five quads with the clips A, A, A, B, B make two draws, of three and two quads,
    // still in order.
    for (std::size_t i = call.first, end = call.first + call.count; i < end;) {
      std::size_t next = i + 1;
      while (next < end && SDL_RectEquals(&clips[next], &clips[i])) ++next;
      DrawWithin(call.texture, clips[i], {queued_.begin() + i, queued_.begin() + next}, parts);
      i = next;
    }
  }
  calls_.clear();
  queued_.clear();
}

void WindowSurface::DrawWithin(int texture, const SDL_Rect& clip, std::span<const Quad> quads,
                               const std::optional<std::vector<SDL_Rect>>& parts) {
  if (!parts) {
    if (!SDL_RectEmpty(&clip)) DrawNow(texture, clip, quads);
    return;
  }
  for (const SDL_Rect& part : *parts) {
    SDL_Rect within{};
    if (!SDL_IntersectRect(&clip, &part, &within)) continue;
    // Only the quads that reach into the part, which is often small.
    picked_.clear();
    // The order of the quads is kept, since later ones are painted over earlier ones. The buffer
    // is used again for the next part.
    std::ranges::copy_if(quads, std::back_inserter(picked_), [&](const Quad& quad) {
      const SDL_Rect touched = PixelsTouched(quad, within);
      return !SDL_RectEmpty(&touched);
    });
    if (!picked_.empty()) DrawNow(texture, within, picked_);
  }
}

void WindowSurface::ClearPart(const SDL_Rect& part) {
  OnCanvas([&](const PackedImage& target) {
    const Vertex corner{static_cast<float>(part.x),
                        static_cast<float>(part.y),
                        {ground_[0], ground_[1], ground_[2], 255},
                        0,
                        0};
    // Corners run from top left to top right, bottom right and bottom left, so 1 and 2 take the
    // right side and 2 and 3 the bottom.
    Quad all{corner, corner, corner, corner};
    all[1].x = all[2].x = static_cast<float>(part.x + part.w);
    all[2].y = all[3].y = static_cast<float>(part.y + part.h);
    FillUpright(target, {part.x, part.y, part.x + part.w, part.y + part.h}, all);
  });
}

// Splits the quads wherever a tinted copy of the picture is found. Those before it go to
// DrawInSoftware, then the one quad is drawn from the copy, then the search goes on behind it, so
// the painting order holds.
void WindowSurface::DrawNow(int texture, const SDL_Rect& area, std::span<const Quad> quads) {
  SDL_RenderSetClipRect(renderer_, &area);
  static const Texels kNone;
  const auto found = texels_.find(texture);
  const Texels& texels = found == texels_.end() ? kNone : found->second;
  // Pictures at their own size are copied straight into the window's pixels, tinted on the way.
  const bool direct = Canvas() && !texels.pixels.empty();
  while (!quads.empty()) {
    Quad plain;
    SDL_Texture* copy = nullptr;
    auto tinted = quads.begin();
    for (; tinted != quads.end(); ++tinted) {
      plain = *tinted;
      // With the window's pixels at hand, a quad of one colour needs no tinted copy:
      // DrawInSoftware tints it while writing.
      if (direct && OfOneColour(plain)) continue;
      if ((copy = tinted_.Find(texture, texels, plain))) break;
    }
    DrawInSoftware(texture, texels, area, {quads.begin(), tinted});
    if (tinted == quads.end()) return;
    Geometry(copy, {&plain, 1});
    quads = {tinted + 1, quads.end()};
  }
}

// Says whether a quad cut to a smaller clip gives the same pixels there as when drawn whole. Only
// then can part of it be left out or drawn again without a visible seam.
bool WindowSurface::ClipsExactly(int texture, const Quad& quad) const {
  if (IsFill(quad) || !Upright(quad)) return true;
  const auto found = texels_.find(texture);
  if (found == texels_.end()) return false;
  // The processor reads each pixel at its centre, shading one band of pixels at a time.
  const bool banded = quad[0].color == quad[1].color && quad[3].color == quad[2].color;
  if (direct_ && !found->second.pixels.empty() && banded) return true;
  const auto whole = [](float at) { return at == std::round(at); };
  // At its own size a picture covers as many pixels as texels. From u 0.25 to 0.75 of a texture 64
  // wide it spans 32 texels, so x from 10 to 42 passes and 10 to 43 does not. The small tolerance
  // takes up rounding in the floats.
  const float width = (quad[1].u - quad[0].u) * found->second.width;
  const float height = (quad[3].v - quad[0].v) * found->second.height;
  return whole(quad[0].x) && whole(quad[0].y) && std::abs(quad[1].x - quad[0].x - width) < 0.01f &&
         std::abs(quad[3].y - quad[0].y - height) < 0.01f;
}

Quad WindowSurface::Visible(int texture, const Quad& quad) {
  const auto found = texels_.find(texture);
  // u may change only along the top side and v only along the left one, and both must change. That
  // also keeps the divisors in share from being zero.
  const bool along = quad[1].v == quad[0].v && quad[3].u == quad[0].u && quad[1].u != quad[0].u &&
                     quad[3].v != quad[0].v;
  if (found == texels_.end() || !along || IsFill(quad) || !WithinTexture(quad)) return quad;
  const Texels& texels = found->second;
  // Read between texels, a stretched quad takes in some of those beyond its edge too.
  const auto span = [](float from, float to, int size) {
    // One texel is added on each side: u from 0.25 to 0.5 of 64 texels gives 15 to 33, the end not
    // included. The smaller of the two comes first, so mirrored quads work too.
    return std::pair{std::clamp(Saturate(std::floor(std::min(from, to) * size) - 1), 0, size),
                     std::clamp(Saturate(std::ceil(std::max(from, to) * size) + 1), 0, size)};
  };
  const auto [left, right] = span(quad[0].u, quad[1].u, texels.width);
  const auto [top, bottom] = span(quad[0].v, quad[3].v, texels.height);
  // The box depends only on the texels, not on where the quad lies, so a picture that moves finds
  // it again.
  const auto [entry, made] = visible_.try_emplace({texture, left, top, right, bottom});
  std::array<int, 4>& box = entry->second;
  if (made) box = SeenTexels(texels, left, top, right, bottom);
  // No texel here can be seen, so the quad shrinks to a single point and covers nothing.
  if (box[0] >= box[2] || box[1] >= box[3]) return Quad{};
  // From texels back to the quad's own shares along its sides, in doubles: in floats, a side
  // that reaches far off would shift a near corner by hundreds of pixels.
  const auto share = [](double at, double from, double to) { return (at - from) / (to - from); };
  // Take a texture 64 wide, shown whole from x 0 to 128, whose seen texels run from 16 to 32. With
  // a texel to spare the shares are 15/64 and 33/64, so the result runs from x 30 to 66.
  const double u0 = share(double(box[0] - 1) / texels.width, quad[0].u, quad[1].u);
  const double u1 = share(double(box[2] + 1) / texels.width, quad[0].u, quad[1].u);
  const double v0 = share(double(box[1] - 1) / texels.height, quad[0].v, quad[3].v);
  const double v1 = share(double(box[3] + 1) / texels.height, quad[0].v, quad[3].v);
  const auto at = [&](double s, double t) {
    // The spare texel may lie beyond the quad's edge; the shares are held to the quad so that the
    // result never grows past it.
    s = std::clamp(s, 0.0, 1.0);
    t = std::clamp(t, 0.0, 1.0);
    const auto place = [&](float Vertex::*axis) {
      const double from = quad[0].*axis;
      return static_cast<float>(from + (quad[1].*axis - from) * s + (quad[3].*axis - from) * t);
    };
    // Colour and texture coordinates are simply those of the first corner. The result says where
    // the quad shows and is not fit for drawing the picture.
    Vertex corner = quad[0];
    corner.x = place(&Vertex::x);
    corner.y = place(&Vertex::y);
    return corner;
  };
  return {at(u0, v0), at(u1, v0), at(u1, v1), at(u0, v1)};
}

bool WindowSurface::WithinTexture(const Quad& quad) {
  return std::ranges::all_of(quad, [](const Vertex& corner) {
    return corner.u >= 0 && corner.u <= 1 && corner.v >= 0 && corner.v <= 1;
  });
}

std::array<int, 4> WindowSurface::SeenTexels(const Texels& texels, int left, int top, int right,
                                             int bottom) {
  // The box starts inside out, so it stays empty if no texel is seen, which Visible tests for.
  // Right and bottom are one past the last seen texel.
  std::array<int, 4> box{right, bottom, left, top};
  for (int y = top; y < bottom; ++y) {
    const auto row = texels.pixels.begin() + static_cast<std::ptrdiff_t>(y) * texels.width;
    for (int x = left; x < right; ++x) {
      // The top byte is the alpha, as texels are kept in the ARGB layout.
      if (row[x] >> 24 == 0) continue;
      box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x + 1),
             std::max(box[3], y + 1)};
    }
  }
  return box;
}

bool WindowSurface::OpaqueTexels(int texture, const Quad& quad) {
  const auto found = texels_.find(texture);
  if (found == texels_.end()) return false;
  const Texels& texels = found->second;
  const auto [minU, maxU] = std::minmax({quad[0].u, quad[1].u, quad[2].u, quad[3].u});
  const auto [minV, maxV] = std::minmax({quad[0].v, quad[1].v, quad[2].v, quad[3].v});
  // Read between texels, a quad takes in those about its edge too.
  const auto span = [](float from, float to, int size) {
    const auto within = [size](double texel) {
      return Saturate(std::clamp(texel, 0.0, 1.0 * size));
    };
    // Linear reading at a point mixes the two texels whose centres lie about it, hence the half.
    // From 16 to 32 texels, the first is floor(15.5) = 15 and the end is floor(31.5) + 2 = 33, so
    // texel 32 is still checked.
    return std::pair{within(std::floor(from * size - 0.5f)),
                     within(std::floor(to * size - 0.5f) + 2.0)};
  };
  const auto [left, right] = span(minU, maxU, texels.width);
  const auto [top, bottom] = span(minV, maxV, texels.height);
  // The entry starts as true and is lowered in place, so the answer is already stored when the
  // loop ends.
  const auto [entry, made] = opaque_.try_emplace({texture, left, top, right, bottom}, true);
  if (!made) return entry->second;
  for (int y = top; y < bottom && entry->second; ++y) {
    const auto row = texels.pixels.begin() + static_cast<std::ptrdiff_t>(y) * texels.width;
    entry->second = std::all_of(row + left, row + right,
                                [](std::uint32_t texel) { return texel >> 24 == 255; });
  }
  // An empty range would pass the loop unchecked, so it is set to not opaque here.
  return entry->second &= right > left && bottom > top;
}

void WindowSurface::DrawInSoftware(int texture, const Texels& texels, const SDL_Rect& clip,
                                   std::span<const Quad> quads) {
  // From here on the quads may lie in bands_, which must stay as it is until the last run is
  // drawn.
  quads = InBands(quads, clip);
  const bool direct = Canvas() != nullptr;
  const bool pictured = direct && !texels.pixels.empty();
  // The special cases come first and the general ones last. All but fills and triangles need both
  // the window's pixels and kept texels.
  const auto kind = [&](const Quad& quad) {
    if (IsFill(quad)) return Kind::Fill;
    if (pictured && OneTexelColour(texels, quad)) return Kind::OneTexel;
    if (pictured && AtOwnSize(texels, quad)) return Kind::OwnSize;
    const bool turned = pictured && OfOneColour(quad);
    return turned ? Kind::Read : Kind::Triangles;
  };
  const PixelBounds bounds{clip.x, clip.y, clip.x + clip.w, clip.y + clip.h};
  while (!quads.empty()) {
    const Kind first = kind(quads.front());
    // Neighbours of one kind share a single lock of the canvas. Runs are never reordered, since
    // quads may overlap.
    const auto end = std::ranges::find_if(quads, [&](const Quad& q) { return kind(q) != first; });
    const std::span<const Quad> run{quads.begin(), end};
    quads = {end, quads.end()};
    if (first == Kind::Triangles) {
      Geometry(textures_[texture], run);
      continue;
    }
    const bool drawn = OnCanvas([&](const PackedImage& target) {
      for (const Quad& quad : run) {
        if (first == Kind::Fill) FillUpright(target, bounds, quad);
        if (first == Kind::OneTexel) FillUpright(target, bounds, InColour(quad, texels));
        if (first == Kind::OwnSize) CopyAtOwnSize(texels, target, bounds, quad);
        if (first == Kind::Read) DrawQuadOfOneColour(texels, target, bounds, quad);
      }
    });
    // Only fills come this far with no canvas: the other kinds are chosen where there is one,
    // and a window's pixels always lock.
    if (!drawn) std::ranges::for_each(run, [&](const Quad& q) { Fill(q, bounds); });
  }
}

void WindowSurface::Keep(Texels& texels, const SDL_Rect& area, const std::uint32_t* pixels) {
  for (int row = 0; row < area.h; ++row) {
    // The source rows are packed at the area's width, while the target steps by the texture's.
    // Nothing is cut here, so the area must lie within the texture.
    std::copy_n(
        pixels + static_cast<std::ptrdiff_t>(row) * area.w, area.w,
        texels.pixels.begin() + static_cast<std::ptrdiff_t>(area.y + row) * texels.width + area.x);
  }
}

Quad WindowSurface::InColour(Quad quad, const Texels& texels) {
  const Pixel color = OneTexelColour(texels, quad).value_or(quad[0].color);
  for (Vertex& corner : quad) corner.color = color;
  return quad;
}

bool WindowSurface::OfOneColour(const Quad& quad) {
  return std::ranges::all_of(quad,
                             [&](const Vertex& corner) { return corner.color == quad[0].color; });
}

void WindowSurface::Geometry(SDL_Texture* texture, std::span<const Quad> quads) {
  static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
  if (quads.empty()) return;
  const int count = static_cast<int>(quads.size());
  // The indices are the same for any picture, so the list only grows. With 12 indices there are
  // two quads already, and the next starts at vertex 8. A quad is split into the triangles 0, 1, 2
  // and 0, 2, 3.
  for (int first = static_cast<int>(indices_.size()) / 6 * 4; first < count * 4; first += 4) {
    indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  SDL_RenderGeometry(renderer_, texture, reinterpret_cast<const SDL_Vertex*>(quads.data()),
                     count * 4, indices_.data(), count * 6);
}

void WindowSurface::Fill(const Quad& quad, const PixelBounds& clip) {
  const Pixel& color = quad[0].color;
  const PixelBounds area = CoveredPixels(quad, clip);
  if (area.left >= area.right || area.top >= area.bottom) return;
  // An opaque colour replaces what is beneath it, so blending is left out.
  SDL_SetRenderDrawBlendMode(renderer_, color[3] == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, color[0], color[1], color[2], color[3]);
  const SDL_Rect rect{area.left, area.top, area.right - area.left, area.bottom - area.top};
  SDL_RenderFillRect(renderer_, &rect);
}

std::span<const Quad> WindowSurface::InBands(std::span<const Quad> quads, const SDL_Rect& clip) {
  bands_.clear();
  for (const Quad& quad : quads) {
    // Turned quads and those with the same colour at top and bottom stay whole. So do those with
    // no height, by which the shares below would be divided.
    if (!Upright(quad) || quad[0].color == quad[3].color || quad[3].y <= quad[0].y) {
      bands_.push_back(quad);
      continue;
    }
    const float top = quad[0].y;
    const float height = quad[3].y - top;
    const int first = std::max(clip.y, Saturate(std::round(top)));
    const int end = std::min(clip.y + clip.h, Saturate(std::round(quad[3].y)));
    for (int whole = first; whole < end; ++whole) {
      const auto row = static_cast<float>(whole);
      // A top edge at 10.4 rounds to row 10, which begins above it; the limit keeps the texture
      // coordinates from running past the quad's edge.
      const float upper = std::max(0.0f, (row - top) / height);
      const float lower = std::min(1.0f, (row + 1 - top) / height);
      // For a quad from y 10 to 14 shading from 0 to 200, row 11 has its centre at 11.5, a share
      // of 0.375, and gets 75.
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
  // The result points into bands_ and is good only until the next call.
  return bands_;
}

Pixel WindowSurface::Mix(Pixel from, Pixel to, float share) {
  share = std::clamp(share, 0.0f, 1.0f);
  Pixel mixed;
  for (std::size_t i = 0; i < mixed.size(); ++i) {
    // Adding a half rounds to the nearest: halfway from 255 to 0 gives 128. The share is limited
    // above because a value outside 0 to 255 would not fit the byte.
    mixed[i] = static_cast<std::uint8_t>(from[i] + (to[i] - from[i]) * share + 0.5f);
  }
  return mixed;
}

}  // namespace rv
