#include "platform/drawing/software/TintedCopies.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace rv {
namespace {

/// A change of light this small, in any channel, is kept out of sight.
constexpr int kUnseenStep = 2;
/// Frames a copy that is not drawn is kept for.
constexpr int kKeptFrames = 300;
/// Lights a part is kept in at once; past that, the copy drawn longest ago takes the new light.
constexpr std::size_t kLightsKept = 4;

bool IsTinted(const Quad& quad) {
  const Pixel& color = quad[0].color;
  const bool upright = quad[0].y == quad[1].y && quad[3].y == quad[2].y && quad[0].x == quad[3].x &&
                       quad[1].x == quad[2].x;
  const bool plain = color == Pixel{255, 255, 255, 255};
  return upright && !plain &&
         std::ranges::all_of(quad, [&](const Vertex& corner) { return corner.color == color; });
}

/// A texel edge, where `share` of the texture's `size` lands on one.
std::optional<int> Edge(float share, int size) {
  const double at = static_cast<double>(share) * size;
  const double whole = std::round(at);
  if (std::abs(at - whole) > 0.01 || whole < 0 || whole > size) return std::nullopt;
  return static_cast<int>(whole);
}

bool Near(const Pixel& a, const Pixel& b) {
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::abs(a[i] - b[i]) > kUnseenStep) return false;
  }
  return true;
}

/// Within a pixel of the copy's own size, the quad takes that size on whole pixels: the renderer
/// then copies it row by row rather than stretching it through a picture of its own first, and
/// the picture moves by half a pixel at most.
void AtOwnSize(Quad& quad, int width, int height) {
  const float left = quad[0].x, top = quad[0].y;
  if (std::abs(quad[1].x - left - width) >= 1 || std::abs(quad[3].y - top - height) >= 1) return;
  const float x = std::round(left), y = std::round(top);
  for (Vertex& corner : quad) {
    corner.x = corner.x == left ? x : x + width;
    corner.y = corner.y == top ? y : y + height;
  }
}

}  // namespace

TintedCopies::~TintedCopies() {
  for (auto& [key, copies] : copies_) {
    for (const Copy& copy : copies) SDL_DestroyTexture(copy.texture);
  }
}

SDL_Texture* TintedCopies::Find(int texture, const Texels& texels, Quad& quad) {
  if (texels.pixels.empty() || !IsTinted(quad)) return nullptr;
  const auto left = Edge(quad[0].u, texels.width), right = Edge(quad[1].u, texels.width);
  const auto top = Edge(quad[0].v, texels.height), bottom = Edge(quad[3].v, texels.height);
  if (!left || !right || !top || !bottom || *right <= *left || *bottom <= *top) return nullptr;
  if (quad[0].u != quad[3].u || quad[1].u != quad[2].u || quad[0].v != quad[1].v ||
      quad[3].v != quad[2].v) {
    return nullptr;
  }
  const Key key{texture, *left, *top, *right - *left, *bottom - *top};
  const Pixel tint = quad[0].color;
  Copy& copy = InLight(copies_[key], tint);
  if (!copy.texture || !Near(copy.tint, tint)) Make(copy, key, texels, tint);
  if (!copy.texture) return nullptr;
  copy.frame = frame_;
  const float u = quad[0].u, v = quad[0].v;
  for (Vertex& corner : quad) {
    corner = {corner.x,
              corner.y,
              {255, 255, 255, copy.alpha},
              corner.u == u ? 0.0f : 1.0f,
              corner.v == v ? 0.0f : 1.0f};
  }
  AtOwnSize(quad, key.w, key.h);
  return copy.texture;
}

TintedCopies::Copy& TintedCopies::InLight(std::vector<Copy>& copies, const Pixel& tint) {
  const auto near = std::ranges::find_if(
      copies, [&](const Copy& copy) { return copy.texture && Near(copy.tint, tint); });
  if (near != copies.end()) return *near;
  // As the world's light turns, a copy no longer drawn takes the new light, rather than another
  // copy of a large picture being made beside it.
  const auto oldest = std::ranges::min_element(copies, {}, &Copy::frame);
  if (oldest != copies.end() && frame_ - oldest->frame > 1) return *oldest;
  if (copies.size() < kLightsKept) return copies.emplace_back();
  return *oldest;
}

void TintedCopies::Make(Copy& copy, const Key& key, const Texels& texels, const Pixel& tint) {
  const auto row = [&](int y) {
    return texels.pixels.data() + static_cast<std::ptrdiff_t>(key.y + y) * texels.width + key.x;
  };
  bool opaque = true;
  for (int y = 0; y < key.h && opaque; ++y) {
    opaque =
        std::all_of(row(y), row(y) + key.w, [](std::uint32_t texel) { return texel >> 24 == 255; });
  }
  // An opaque picture faded as a whole is blended by one alpha for all its pixels, which the
  // renderer does several times faster than by each pixel's own.
  const bool faded = opaque && tint[3] < 255;
  const Uint32 format = faded ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
  Uint32 made = 0;
  if (copy.texture &&
      (SDL_QueryTexture(copy.texture, &made, nullptr, nullptr, nullptr) != 0 || made != format)) {
    SDL_DestroyTexture(std::exchange(copy.texture, nullptr));
  }
  if (!copy.texture) {
    copy.texture = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, key.w, key.h);
    if (!copy.texture) return;
    SDL_SetTextureScaleMode(copy.texture, SDL_ScaleModeLinear);
  }
  copy.tint = tint;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(key.w) * key.h);
  const auto times = [](std::uint32_t texel, int shift, std::uint32_t by) {
    return ((texel >> shift & 0xFF) * by + 127) / 255 << shift;
  };
  const std::uint8_t alpha = faded ? 255 : tint[3];
  for (int y = 0; y < key.h; ++y) {
    std::uint32_t* to = pixels.data() + static_cast<std::ptrdiff_t>(y) * key.w;
    std::transform(row(y), row(y) + key.w, to, [&](std::uint32_t texel) {
      return times(texel, 24, alpha) | times(texel, 16, tint[0]) | times(texel, 8, tint[1]) |
             times(texel, 0, tint[2]);
    });
  }
  SDL_UpdateTexture(copy.texture, nullptr, pixels.data(), key.w * 4);
  copy.alpha = faded ? tint[3] : 255;
  // Copied without blending, the renderer moves whole rows at once; the picture is the same.
  SDL_SetTextureBlendMode(copy.texture,
                          opaque && !faded ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

void TintedCopies::Forget(int texture, const SDL_Rect& area) {
  std::erase_if(copies_, [&](auto& entry) {
    auto& [key, copies] = entry;
    const SDL_Rect part{key.x, key.y, key.w, key.h};
    if (key.texture != texture || !SDL_HasIntersection(&part, &area)) return false;
    for (const Copy& copy : copies) SDL_DestroyTexture(copy.texture);
    return true;
  });
}

void TintedCopies::Age() {
  ++frame_;
  for (auto entry = copies_.begin(); entry != copies_.end();) {
    std::erase_if(entry->second, [&](const Copy& copy) {
      if (frame_ - copy.frame < kKeptFrames) return false;
      SDL_DestroyTexture(copy.texture);
      return true;
    });
    entry = entry->second.empty() ? copies_.erase(entry) : std::next(entry);
  }
}

}  // namespace rv
