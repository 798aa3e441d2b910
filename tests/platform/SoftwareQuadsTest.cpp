// The window's own drawing goes along a row four channels at a time where the processor can; one
// at a time, it must give the very same pixels.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/drawing/software/SoftwareQuads.h"

namespace rv {
namespace {

constexpr int kSide = 37;  // not a multiple of four, so that rows end in odd pixels

/// Texels and pixels of many colours, clear, half clear and opaque among them.
std::uint32_t Noise(int i, std::uint32_t alphas) {
  const auto mixed = static_cast<std::uint32_t>(i) * 2654435761u;
  const std::uint32_t alpha = alphas == 0 ? mixed >> 24 : alphas;
  return alpha << 24 | (mixed >> 8 & 0xFFFFFF);
}

Quad Corners(const std::array<float, 8>& points, Pixel color, const Rect& source) {
  const auto at = [&](int corner, float u, float v) {
    return Vertex{points[2 * corner], points[2 * corner + 1], color, u, v};
  };
  const auto right = static_cast<float>(source.Right());
  const auto bottom = static_cast<float>(source.Bottom());
  const auto left = static_cast<float>(source.x), top = static_cast<float>(source.y);
  return {at(0, left, top), at(1, right, top), at(2, right, bottom), at(3, left, bottom)};
}

Quad Box(float x, float y, float w, float h, Pixel color, const Rect& source) {
  return Corners({x, y, x + w, y, x + w, y + h, x, y + h}, color, source);
}

TEST(SoftwareQuadsTest, GiveThePixelsFourChannelsAtATimeThatTheyGiveOneAtATime) {
  Texels texels{16, 16, {}};
  for (int i = 0; i < 16 * 16; ++i) {
    const int band = i / 16 / 4;  // rows of clear, of opaque and of mixed texels
    texels.pixels.push_back(band == 0 ? 0u : Noise(i, band == 1 ? 255 : 0));
  }
  const Rect whole{0, 0, 1, 1};
  const Rect own{0, 0, 11.0 / 16, 9.0 / 16};  // drawn at its own size, 11 x 9
  const Pixel plain{255, 255, 255, 255};
  const Pixel dusk{240, 180, 120, 255};
  const Pixel faded{120, 250, 200, 160};
  const double turn = 0.5;
  const float c = static_cast<float>(std::cos(turn) * 20),
              s = static_cast<float>(std::sin(turn) * 20);
  const struct {
    const char* what;
    Quad quad;
    void (*draw)(const Texels&, const PackedImage&, const PixelBounds&, const Quad&, Channels);
  } cases[]{
      {"an opaque fill", Box(1.5, 2, 33, 30, dusk, whole),
       [](const Texels&, const PackedImage& target, const PixelBounds& clip, const Quad& quad,
          Channels channels) { FillUpright(target, clip, quad, channels); }},
      {"a see-through fill", Box(0, 3, 35, 31, faded, whole),
       [](const Texels&, const PackedImage& target, const PixelBounds& clip, const Quad& quad,
          Channels channels) { FillUpright(target, clip, quad, channels); }},
      {"a white picture at its own size", Box(3, 4, 11, 9, plain, own), &CopyAtOwnSize},
      {"a tinted picture at its own size", Box(20, 1, 11, 9, dusk, own), &CopyAtOwnSize},
      {"a faded picture at its own size", Box(5, 20, 11, 9, faded, own), &CopyAtOwnSize},
      {"a white picture, stretched", Box(1, 1, 35, 33, plain, whole), &DrawQuadOfOneColour},
      {"a tinted, faded picture, turned",
       Corners({8, 2, 8 + c, 2 + s, 8 + c - s, 2 + s + c, 8 - s, 2 + c}, faded, whole),
       &DrawQuadOfOneColour},
      {"a white picture, turned",
       Corners({30, 1, 30 + s, 1 + c, 30 + s - c, 1 + c + s, 30 - c, 1 + s}, plain, whole),
       &DrawQuadOfOneColour},
  };
  std::vector<std::uint32_t> ground;
  for (int i = 0; i < kSide * kSide; ++i) ground.push_back(Noise(i + 7, 255));
  for (const auto& [what, quad, draw] : cases) {
    std::vector<std::uint32_t> four = ground, one = ground;
    draw(texels, {kSide, kSide, kSide, four.data()}, {0, 0, kSide, kSide}, quad,
         Channels::FourAtATime);
    draw(texels, {kSide, kSide, kSide, one.data()}, {0, 0, kSide, kSide}, quad,
         Channels::OneAtATime);
    EXPECT_NE(four, ground) << what;
    EXPECT_EQ(four, one) << what;
  }
}

// Squeezed far thinner than a pixel, a turned picture covers a pixel's centre here and there along
// its rows; each such pixel shows the texels under that centre, however far along the row it lies.
TEST(SoftwareQuadsTest, ReadASliverOfATurnedPictureUnderEachPixelItCovers) {
  Texels ramp{64, 1, {}};  // from blue to red, four levels a texel
  for (std::uint32_t i = 0; i < 64; ++i)
    ramp.pixels.push_back(0xFF000000u | i * 4 << 16 | (255 - i * 4));
  constexpr int kWide = 80, kHigh = 8;
  std::vector<std::uint32_t> pixels(kWide * kHigh, 0xFF000000u);
  // A thousandth of a pixel across and leaning 7.5 pixels to the right a row, it has the centres
  // of pixels 30, 45, 60 and 75 halfway across it, on every other row.
  const float thin = 0.001f;
  const float left = 30.5003f - 7.5f * 1.5003f - thin / 2;
  const Quad sliver = Corners({left, 0, left + thin, 0, left + thin + 300, 40, left + 300, 40},
                              {255, 255, 255, 255}, {0, 0, 1, 1});
  DrawQuadOfOneColour(ramp, {kWide, kHigh, kWide, pixels.data()}, {0, 0, kWide, kHigh}, sliver);
  int covered = 0;
  for (int i = 0; i < kWide * kHigh; ++i) {
    if (pixels[i] == 0xFF000000u) continue;
    ++covered;
    // Halfway between texels 31 and 32.
    EXPECT_NEAR(static_cast<int>(pixels[i] >> 16 & 0xFF), 126, 4) << "pixel " << i % kWide;
    EXPECT_NEAR(static_cast<int>(pixels[i] & 0xFF), 129, 4) << "pixel " << i % kWide;
  }
  EXPECT_EQ(covered, 4);
}

}  // namespace
}  // namespace rv
