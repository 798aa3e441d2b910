#include "platform/drawing/software/SoftwareQuads.h"

#include <algorithm>
#include <cmath>
#include <optional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/base/Maths.h"

namespace rv {
namespace {

constexpr std::uint32_t kEvenLanes = 0x00FF00FF;

/// Between two packed pixels, `share` out of 256 of the way from `from` to `to`, two channels at a
/// time: each channel's product stays below its neighbour's lane.
std::uint32_t Lerp(std::uint32_t from, std::uint32_t to, std::uint32_t share) {
  const std::uint32_t keep = 256 - share;
  const std::uint32_t even = ((from & kEvenLanes) * keep + (to & kEvenLanes) * share) >> 8;
  const std::uint32_t odd = (((from >> 8) & kEvenLanes) * keep + ((to >> 8) & kEvenLanes) * share);
  return (even & kEvenLanes) | (odd & ~kEvenLanes);
}

/// Each of the two lanes of `sum` divided by 255, rounded; exact up to 255 * 255 a lane.
std::uint32_t LanesOver255(std::uint32_t sum) {
  sum += 0x00800080;
  return ((sum + ((sum >> 8) & kEvenLanes)) >> 8) & kEvenLanes;
}

std::uint32_t Over255(std::uint32_t value) { return (value + 127) / 255; }

/// What multiplies a quad's texels.
struct Tint {
  std::uint32_t red, green, blue, alpha;
};

/// `texel` multiplied by the tint and laid over `pixel`, an opaque pixel of the window.
template <bool kWhite>
[[gnu::always_inline]] inline std::uint32_t Put(std::uint32_t pixel, std::uint32_t texel,
                                                const Tint& tint) {
  const std::uint32_t alpha =
      kWhite && tint.alpha == 255 ? texel >> 24 : Over255((texel >> 24) * tint.alpha);
  if constexpr (!kWhite) {
    texel = (((texel >> 16 & 0xFF) * tint.red + 127) / 255) << 16 |
            (((texel >> 8 & 0xFF) * tint.green + 127) / 255) << 8 |
            ((texel & 0xFF) * tint.blue + 127) / 255;
  }
  if (alpha == 255) return 0xFF000000 | texel;
  const std::uint32_t keep = 255 - alpha;
  const std::uint32_t even =
      LanesOver255((texel & kEvenLanes) * alpha + (pixel & kEvenLanes) * keep);
  const std::uint32_t green =
      LanesOver255(((texel >> 8) & 0xFF) * alpha + ((pixel >> 8) & 0xFF) * keep);
  return 0xFF000000 | even | green << 8;
}

#if defined(__SSE2__)
// Four pixels at a time, each channel in a 16-bit lane: the same sums as one pixel at a time.

/// Each lane divided by 255, rounded, as `LanesOver255` does.
__m128i Over255(__m128i sum) {
  sum = _mm_add_epi16(sum, _mm_set1_epi16(128));
  return _mm_srli_epi16(_mm_add_epi16(sum, _mm_srli_epi16(sum, 8)), 8);
}

__m128i Load(const std::uint32_t* pixels) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels));
}

void Store(std::uint32_t* pixels, __m128i low, __m128i high) {
  const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels),
                   _mm_or_si128(_mm_packus_epi16(low, high), opaque));
}

/// Channels as lanes, in the order that a pixel holds them in memory.
__m128i Lanes(std::uint32_t blue, std::uint32_t green, std::uint32_t red, std::uint32_t alpha) {
  const auto lane = [](std::uint32_t value) { return static_cast<short>(value); };
  return _mm_set_epi16(lane(alpha), lane(red), lane(green), lane(blue), lane(alpha), lane(red),
                       lane(green), lane(blue));
}

/// Two texels, multiplied by `light` and laid over two pixels.
__m128i Over(__m128i texels, __m128i pixels, __m128i light) {
  const __m128i tinted = Over255(_mm_mullo_epi16(texels, light));
  const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(tinted, 0xFF), 0xFF);
  const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
  return Over255(_mm_add_epi16(_mm_mullo_epi16(tinted, alpha), _mm_mullo_epi16(pixels, keep)));
}
#endif

/// A texture read between texels, with texel positions in 16.16 fixed point.
struct Sampler {
  const std::uint32_t* texels;
  int width;
  std::int32_t maxU, maxV;

  std::uint32_t At(std::int64_t atU, std::int64_t atV) const {
    const auto u = static_cast<std::int32_t>(std::clamp<std::int64_t>(atU, 0, maxU));
    const auto v = static_cast<std::int32_t>(std::clamp<std::int64_t>(atV, 0, maxV));
    const std::uint32_t* row = texels + static_cast<std::ptrdiff_t>(v >> 16) * width + (u >> 16);
    const auto shareU = static_cast<std::uint32_t>(u >> 8) & 0xFF;
    const auto shareV = static_cast<std::uint32_t>(v >> 8) & 0xFF;
    if ((shareU | shareV) == 0) return row[0];
    const int right = u < maxU ? 1 : 0;
    const std::uint32_t* below = row + (v < maxV ? width : 0);
    const std::uint32_t a = row[0], b = row[right], c = below[0], d = below[right];
    // Much of a turned picture is the clear space about it.
    if (((a | b | c | d) >> 24) == 0) return 0;
    return Lerp(Lerp(a, b, shareU), Lerp(c, d, shareU), shareV);
  }

#if defined(__SSE2__)
  /// What `At` gives, as the lanes of one pixel.
  __m128i LanesAt(std::int64_t atU, std::int64_t atV) const {
    const auto u = static_cast<std::int32_t>(std::clamp<std::int64_t>(atU, 0, maxU));
    const auto v = static_cast<std::int32_t>(std::clamp<std::int64_t>(atV, 0, maxV));
    const std::uint32_t* row = texels + static_cast<std::ptrdiff_t>(v >> 16) * width + (u >> 16);
    const auto shareU = static_cast<short>((u >> 8) & 0xFF);
    const auto shareV = static_cast<short>((v >> 8) & 0xFF);
    const __m128i zero = _mm_setzero_si128();
    if ((shareU | shareV) == 0) return _mm_unpacklo_epi8(_mm_cvtsi32_si128(Signed(row[0])), zero);
    const int right = u < maxU ? 1 : 0;
    const std::uint32_t* below = row + (v < maxV ? width : 0);
    const std::uint32_t a = row[0], b = row[right], c = below[0], d = below[right];
    if (((a | b | c | d) >> 24) == 0) return zero;
    const auto pair = [&](std::uint32_t first, std::uint32_t second) {
      return _mm_unpacklo_epi8(_mm_set_epi32(0, 0, Signed(second), Signed(first)), zero);
    };
    const auto weights = [](short share) {
      const auto keep = static_cast<short>(256 - share);
      return _mm_set_epi16(share, share, share, share, keep, keep, keep, keep);
    };
    const __m128i across = weights(shareU);
    return Mix(_mm_unpacklo_epi64(Mix(pair(a, b), across), Mix(pair(c, d), across)),
               weights(shareV));
  }

  static int Signed(std::uint32_t texel) { return static_cast<int>(texel); }

  /// In the first four lanes, the first four of `pair` and the last four, weighed by `weights`
  /// out of 256: what `Lerp` gives.
  static __m128i Mix(__m128i pair, __m128i weights) {
    const __m128i products = _mm_mullo_epi16(pair, weights);
    return _mm_srli_epi16(_mm_add_epi16(products, _mm_srli_si128(products, 8)), 8);
  }
#endif
};

/// One row of pixels: all locals, so that writing a pixel cannot seem to change what is read.
/// Positions are kept wide, as a step may be as long as their whole range.
template <bool kWhite, bool kFour>
void Span(const Sampler sampler, const Tint tint, std::uint32_t* out, int count, std::int64_t u,
          std::int64_t v, const std::int64_t stepU, const std::int64_t stepV) {
#if defined(__SSE2__)
  if constexpr (kFour) {
    const __m128i light = Lanes(tint.blue, tint.green, tint.red, tint.alpha);
    const __m128i zero = _mm_setzero_si128();
    for (int x = 0; x < count; ++x, u += stepU, v += stepV) {
      const __m128i texel = sampler.LanesAt(u, v);
      if (_mm_extract_epi16(texel, 3) == 0) continue;
      const __m128i pixel = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(out[x])), zero);
      const __m128i laid = Over(texel, pixel, light);
      out[x] =
          static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(laid, laid))) | 0xFF000000;
    }
    return;
  }
#endif
  for (int x = 0; x < count; ++x, u += stepU, v += stepV) {
    const std::uint32_t texel = sampler.At(u, v);
    if ((texel >> 24) != 0) out[x] = Put<kWhite>(out[x], texel, tint);
  }
}

using SpanDrawer = void (*)(Sampler, Tint, std::uint32_t*, int, std::int64_t, std::int64_t,
                            std::int64_t, std::int64_t);

SpanDrawer SpanFor(bool white, Channels channels) {
  if (channels == Channels::FourAtATime) return white ? &Span<true, true> : &Span<false, true>;
  return white ? &Span<true, false> : &Span<false, false>;
}

/// Where a row of pixels lies on the quad, and how that changes from one pixel to the next.
struct Line {
  double s, t;    // how far across and down the quad, at the pixel counted from
  double ds, dt;  // per pixel to the right
  bool Inside(int x) const {
    const double across = s + ds * x;
    const double down = t + dt * x;
    return across >= 0 && across < 1 && down >= 0 && down < 1;
  }
};

/// The pixels of a row, from `left` up to `right`, where a linear `start + step * x` lies in
/// [0, 1); the ends are only an estimate, trimmed afterwards against the exact test.
void Narrow(double start, double step, double& left, double& right) {
  if (step == 0) {
    if (start < 0 || start >= 1) right = left;
    return;
  }
  const double a = -start / step;
  const double b = (1 - start) / step;
  left = std::max(left, std::floor(std::min(a, b)) - 1);
  right = std::min(right, std::ceil(std::max(a, b)) + 2);
}

/// In 16.16 fixed point; a position may lie far beyond the texture, on a row's line drawn out.
std::int64_t Fixed(double value) {
  constexpr double kFar = 1 << 30;
  return static_cast<std::int64_t>(std::clamp(value, -kFar, kFar) * 65536);
}

/// A step along a row, as long as a texture's whole range at most.
std::int64_t FixedStep(double value) { return Fixed(std::clamp(value, -32767.0, 32767.0)); }

class QuadDrawer {
 public:
  QuadDrawer(const Texels& texture, const PackedImage& target, const Quad& quad, Channels channels)
      : texture_(texture),
        target_(target),
        quad_(quad),
        sampler_{texture.pixels.data(), texture.width, (texture.width - 1) << 16,
                 (texture.height - 1) << 16},
        tint_{quad[0].color[0], quad[0].color[1], quad[0].color[2], quad[0].color[3]},
        span_(SpanFor(tint_.red == 255 && tint_.green == 255 && tint_.blue == 255, channels)) {}

  /// The pixels of row `y` from `left` up to `right`. Each pixel's place on the quad is worked out
  /// from the first pixel that the quad covers in the window's whole row, the same wherever the
  /// row is cut, so that a part drawn again is the same part drawn whole. `anchor` is a pixel of
  /// the window at or left of the quad, the same for every row.
  void Row(int y, int left, int right, int anchor) const {
    const Vertex& corner = quad_[0];
    // In double, so that a far-off corner does not take the quad's width with it.
    const double ax = double{quad_[1].x} - corner.x, ay = double{quad_[1].y} - corner.y;
    const double dx = double{quad_[3].x} - corner.x, dy = double{quad_[3].y} - corner.y;
    const double area = ax * dy - ay * dx;
    // Just off the pixel's centre, so that an edge through it belongs to one quad only.
    const double px = anchor + 0.5003 - corner.x, py = y + 0.5003 - corner.y;
    const Line line{(px * dy - py * dx) / area, (py * ax - px * ay) / area, dy / area, -ay / area};

    // The pixels covered in the window's whole row, counted from the anchor.
    const double window = target_.width - anchor;
    double from = 0, to = window;
    Narrow(line.s, line.ds, from, to);
    Narrow(line.t, line.dt, from, to);
    // Nearly level, an edge meets the row far beyond the window: cut to it before counting.
    int begin = static_cast<int>(std::clamp(from, 0.0, window));
    int end = static_cast<int>(std::clamp(to, 0.0, window));
    while (begin < end && !line.Inside(begin)) ++begin;
    while (end > begin && !line.Inside(end - 1)) --end;
    const int first = std::max(begin, left - anchor), last = std::min(end, right - anchor);
    if (first >= last) return;

    // Offset to texel centres, as a graphics card samples. From the first pixel covered on, the
    // steps are whole numbers of 16.16 texels, so that each pixel reads the same texels whatever
    // the clip.
    const double across = texture_.width, down = texture_.height;
    const double du = (quad_[1].u - corner.u) * across, dv = (quad_[3].v - corner.v) * down;
    const std::int64_t stepU = FixedStep(du * line.ds), stepV = FixedStep(dv * line.dt);
    const std::int64_t u =
        Fixed(corner.u * across - 0.5 + du * (line.s + line.ds * begin)) + stepU * (first - begin);
    const std::int64_t v =
        Fixed(corner.v * down - 0.5 + dv * (line.t + line.dt * begin)) + stepV * (first - begin);
    std::uint32_t* out =
        target_.pixels + static_cast<std::ptrdiff_t>(y) * target_.pitch + anchor + first;
    span_(sampler_, tint_, out, last - first, u, v, stepU, stepV);
  }

 private:
  const Texels& texture_;
  const PackedImage& target_;
  const Quad& quad_;
  const Sampler sampler_;
  const Tint tint_;
  const SpanDrawer span_;
};

/// The first pixel whose centre lies past an edge.
int FirstPixel(float edge) { return Saturate(std::ceil(edge - 0.5f)); }

/// The pixels whose centres an upright quad covers, unclipped.
PixelBounds Reach(const Quad& quad) {
  const auto [minX, maxX] = std::minmax(quad[0].x, quad[1].x);
  const auto [minY, maxY] = std::minmax(quad[0].y, quad[3].y);
  return {FirstPixel(minX), FirstPixel(minY), FirstPixel(maxX), FirstPixel(maxY)};
}

/// The pixels of an upright quad, those whose centres lie inside it, within `clip` and `target`.
PixelBounds Covered(const PackedImage& target, const PixelBounds& clip, const Quad& quad) {
  return CoveredPixels(
      quad, {std::max(clip.left, 0), std::max(clip.top, 0), std::min(clip.right, target.width),
             std::min(clip.bottom, target.height)});
}

/// One colour laid over a row of opaque pixels.
template <bool kFour>
void FillRow(std::uint32_t* out, int count, std::uint32_t color, std::uint32_t alpha) {
  if (alpha == 255) {
    std::fill_n(out, count, 0xFF000000 | color);
    return;
  }
  const std::uint32_t keep = 255 - alpha;
  const std::uint32_t even = (color & kEvenLanes) * alpha;
  const std::uint32_t green = ((color >> 8) & 0xFF) * alpha;
  int x = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i kept = _mm_set1_epi16(static_cast<short>(keep));
  const __m128i paint = Lanes((color & 0xFF) * alpha, green, (color >> 16) * alpha, 0);
  for (; kFour && x + 4 <= count; x += 4) {
    const __m128i pixels = Load(out + x);
    const auto over = [&](__m128i lanes) {
      return Over255(_mm_add_epi16(_mm_mullo_epi16(lanes, kept), paint));
    };
    Store(out + x, over(_mm_unpacklo_epi8(pixels, zero)), over(_mm_unpackhi_epi8(pixels, zero)));
  }
#endif
  for (; x < count; ++x) {
    const std::uint32_t pixel = out[x];
    out[x] = 0xFF000000 | LanesOver255(even + (pixel & kEvenLanes) * keep) |
             LanesOver255(green + ((pixel >> 8) & 0xFF) * keep) << 8;
  }
}

/// Texels multiplied by `tint` and laid over a row of opaque pixels.
template <bool kFour>
void CopyRow(const std::uint32_t* texels, std::uint32_t* out, int count, const Tint tint) {
  int x = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i light = Lanes(tint.blue, tint.green, tint.red, tint.alpha);
  // Opaque texels under an opaque tint are only tinted.
  const bool opaque = tint.alpha == 255;
  const __m128i full = _mm_set1_epi32(255);
  for (; kFour && x + 4 <= count; x += 4) {
    const __m128i texel = Load(texels + x);
    // Much of a picture is the clear space about it.
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(texel, 24), zero)) == 0xFFFF) continue;
    if (opaque && _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(texel, 24), full)) == 0xFFFF) {
      Store(out + x, Over255(_mm_mullo_epi16(_mm_unpacklo_epi8(texel, zero), light)),
            Over255(_mm_mullo_epi16(_mm_unpackhi_epi8(texel, zero), light)));
      continue;
    }
    const __m128i pixels = Load(out + x);
    Store(out + x, Over(_mm_unpacklo_epi8(texel, zero), _mm_unpacklo_epi8(pixels, zero), light),
          Over(_mm_unpackhi_epi8(texel, zero), _mm_unpackhi_epi8(pixels, zero), light));
  }
#endif
  for (; x < count; ++x) {
    if ((texels[x] >> 24) != 0) out[x] = Put<false>(out[x], texels[x], tint);
  }
}

bool Whole(float value) { return std::abs(value - std::round(value)) < 0.01f; }

/// The texels under an upright quad of one colour, where they are whole.
struct Texel {
  bool whole = false;
  int left = 0, top = 0, width = 0, height = 0;
};

Texel TexelsOf(const Texels& texture, const Quad& quad) {
  const float left = quad[0].u * texture.width, top = quad[0].v * texture.height;
  const float right = quad[1].u * texture.width, bottom = quad[3].v * texture.height;
  const bool upright = quad[0].y == quad[1].y && quad[3].y == quad[2].y && quad[0].x == quad[3].x &&
                       quad[1].x == quad[2].x && quad[0].x < quad[1].x && quad[0].y < quad[3].y &&
                       quad[1].v == quad[0].v && quad[3].u == quad[0].u;
  const bool oneColour = std::ranges::all_of(
      quad, [&](const Vertex& corner) { return corner.color == quad[0].color; });
  Texel box{upright && oneColour && Whole(left) && Whole(top) && Whole(right) && Whole(bottom),
            Saturate(std::round(left)), Saturate(std::round(top))};
  box.width = Saturate(std::round(right) - std::round(left));
  box.height = Saturate(std::round(bottom) - std::round(top));
  box.whole = box.whole && box.left >= 0 && box.top >= 0 && box.width > 0 && box.height > 0 &&
              box.width <= texture.width - box.left && box.height <= texture.height - box.top;
  return box;
}

}  // namespace

PixelBounds CoveredPixels(const Quad& quad, const PixelBounds& clip) {
  const PixelBounds reach = Reach(quad);
  return {std::max(clip.left, reach.left), std::max(clip.top, reach.top),
          std::min(clip.right, reach.right), std::min(clip.bottom, reach.bottom)};
}

void FillUpright(const PackedImage& target, const PixelBounds& clip, const Quad& quad,
                 Channels channels) {
  const Pixel& color = quad[0].color;
  if (color[3] == 0) return;
  const PixelBounds area = Covered(target, clip, quad);
  const std::uint32_t packed =
      std::uint32_t{color[0]} << 16 | std::uint32_t{color[1]} << 8 | color[2];
  const auto fill = channels == Channels::FourAtATime ? &FillRow<true> : &FillRow<false>;
  for (int y = area.top; y < area.bottom && area.left < area.right; ++y) {
    fill(target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch + area.left,
         area.right - area.left, packed, color[3]);
  }
}

bool AtOwnSize(const Texels& texture, const Quad& quad) {
  const Texel box = TexelsOf(texture, quad);
  const PixelBounds reach = Reach(quad);
  // Far off, a side of the reach may be cut short at the end of the range.
  const auto side = [](int from, int to) { return std::int64_t{to} - from; };
  return box.whole && side(reach.left, reach.right) == box.width &&
         side(reach.top, reach.bottom) == box.height;
}

// Such a picture takes the pixels whose centres it covers, as fills and stretched pictures do, so
// that the pieces of a panel meet without a seam, each pixel with one texel.
void CopyAtOwnSize(const Texels& texture, const PackedImage& target, const PixelBounds& clip,
                   const Quad& quad, Channels channels) {
  const Texel box = TexelsOf(texture, quad);
  const PixelBounds reach = Reach(quad);
  const PixelBounds area = Covered(target, clip, quad);
  if (area.left >= area.right) return;
  const Pixel& color = quad[0].color;
  const Tint tint{color[0], color[1], color[2], color[3]};
  const auto copy = channels == Channels::FourAtATime ? &CopyRow<true> : &CopyRow<false>;
  for (int row = area.top; row < area.bottom; ++row) {
    const std::uint32_t* from =
        texture.pixels.data() +
        static_cast<std::ptrdiff_t>(row - reach.top + box.top) * texture.width + area.left -
        reach.left + box.left;
    std::uint32_t* out =
        target.pixels + static_cast<std::ptrdiff_t>(row) * target.pitch + area.left;
    copy(from, out, area.right - area.left, tint);
  }
}

std::optional<Pixel> OneTexelColour(const Texels& texture, const Quad& quad) {
  const Texel box = TexelsOf(texture, quad);
  if (!box.whole || box.width != 1 || box.height != 1) return std::nullopt;
  const std::uint32_t texel =
      texture.pixels[static_cast<std::size_t>(box.top) * texture.width + box.left];
  const auto times = [](std::uint32_t channel, std::uint8_t by) {
    return static_cast<std::uint8_t>(Over255(channel * by));
  };
  const Pixel& tint = quad[0].color;
  return Pixel{times(texel >> 16 & 0xFF, tint[0]), times(texel >> 8 & 0xFF, tint[1]),
               times(texel & 0xFF, tint[2]), times(texel >> 24, tint[3])};
}

void DrawQuadOfOneColour(const Texels& texture, const PackedImage& target, const PixelBounds& clip,
                         const Quad& quad, Channels channels) {
  const double ax = double{quad[1].x} - quad[0].x, ay = double{quad[1].y} - quad[0].y;
  const double dx = double{quad[3].x} - quad[0].x, dy = double{quad[3].y} - quad[0].y;
  if (ax * dy - ay * dx == 0 || texture.pixels.empty()) return;
  const auto [minX, maxX] = std::minmax({quad[0].x, quad[1].x, quad[2].x, quad[3].x});
  const auto [minY, maxY] = std::minmax({quad[0].y, quad[1].y, quad[2].y, quad[3].y});
  const int left = std::max({clip.left, 0, Saturate(std::floor(minX))});
  const int right = std::min({clip.right, target.width, Saturate(std::ceil(maxX))});
  const int top = std::max({clip.top, 0, Saturate(std::floor(minY))});
  const int bottom = std::min({clip.bottom, target.height, Saturate(std::ceil(maxY))});
  if (left >= right) return;
  // Where the quad begins, within the window: whatever the clip, the same for every row.
  const int anchor = std::clamp(Saturate(std::floor(minX)), 0, target.width);
  QuadDrawer drawer(texture, target, quad, channels);
  for (int y = top; y < bottom; ++y) drawer.Row(y, left, right, anchor);
}

}  // namespace rv
