/*
 * Draws ints and floats from one 64-bit state that Next moves on, so the order of the calls
 * decides what each one gets.
 */
#include "platform/base/Random.h"

#include <algorithm>

namespace rv {

// SplitMix64: the same sequence on every standard library, so a seed names one game.
std::uint64_t RandomSource::Next() {
  std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  return bits ^ (bits >> 31);
}

int RandomSource::Int(int low, int high) {
  // An empty range takes no draw and leaves the sequence where it was.
  if (high <= low) return low;
  // Widened first, since the full int range would overflow an int.
  const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
  return static_cast<int>(low + static_cast<std::int64_t>(Next() % span));
}

float RandomSource::Float(float low, float high) {
  constexpr std::uint64_t kSteps = (1 << 24) - 1;
  const double share = static_cast<double>(Next() & kSteps) / kSteps;
  const auto value = static_cast<float>(low + (double{high} - low) * share);
  // Puts the bounds in order, as `high` may be the lower one.
  return std::clamp(value, std::min(low, high), std::max(low, high));
}

}  // namespace rv
