/*
 * Keeps a colour as four floats and works on it component by component, alpha included. Packed hex
 * numbers come in through Rgba, and multiplying, fading or blending gives a new value.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace rv {

/// Components from 0 to 1, not premultiplied. White unless said otherwise.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color Rgba(std::uint32_t rrggbbaa) {
    const auto part = [=](int shift) {
      return static_cast<float>((rrggbbaa >> shift) & 255) / 255;
    };
    return {part(24), part(16), part(8), part(0)};
  }
  // The shift makes room for an opaque alpha byte: 0xFF8000 becomes 0xFF8000FF, so green is 128 /
  // 255 and alpha is 1.
  static constexpr Color Rgb(std::uint32_t rrggbb) { return Rgba(rrggbb << 8 | 255); }

  constexpr Color WithAlpha(double alpha) const { return {r, g, b, static_cast<float>(alpha)}; }
  constexpr Color operator*(Color other) const {
    return {r * other.r, g * other.g, b * other.b, a * other.a};
  }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{};
inline constexpr Color kClear{0, 0, 0, 0};

/// `share` is clamped to 0..1.
constexpr Color Lerp(Color from, Color to, double share) {
  const float t = static_cast<float>(std::clamp(share, 0.0, 1.0));
  const auto mix = [t](float a, float b) { return a * (1 - t) + b * t; };
  return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

}  // namespace rv
