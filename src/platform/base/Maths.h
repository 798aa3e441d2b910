#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>

namespace rv {

/// Cuts toward zero and stops at the ends of the type's range; not-a-number gives 0.
template <std::integral Whole = int>
constexpr Whole Saturate(double value) {
  using Limits = std::numeric_limits<Whole>;
  if (value != value) return 0;
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  return static_cast<Whole>(value);
}

/// The nearest single-precision number; a value too large for one stays as it is, and finite.
inline double RoundToSingle(double value) {
  return std::abs(value) <= std::numeric_limits<float>::max() ? static_cast<float>(value) : value;
}

/// `share` is clamped to 0..1.
template <std::floating_point Real>
constexpr Real Lerp(Real from, std::type_identity_t<Real> to, std::type_identity_t<Real> share) {
  return from + (to - from) * std::clamp<Real>(share, 0, 1);
}

/// Where `value` lies between the two, clamped to 0..1.
template <std::floating_point Real>
constexpr Real InverseLerp(std::type_identity_t<Real> from, std::type_identity_t<Real> to,
                           Real value) {
  return from == to ? 0 : std::clamp<Real>((value - from) / (to - from), 0, 1);
}

/// Degrees, by the shorter way round.
inline double LerpAngle(double from, double to, double share) {
  return Lerp(from, from + std::remainder(to - from, 360.0), share);
}

/// Fast at first, then settling; 0..1 to 0..1.
constexpr double EaseOut(double t) { return 1 - (1 - t) * (1 - t) * (1 - t); }

/// Like EaseOut, but overshoots a little before it settles.
constexpr double EaseOutBack(double t) { return 1 + (t - 1) * (t - 1) * (2.7 * (t - 1) + 1.7); }

}  // namespace rv
