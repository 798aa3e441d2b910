#pragma once

#include <cmath>
#include <iterator>

#include "platform/base/Random.h"

namespace rv {

/// The tester's own chance, apart from the game's.
class Dice : public RandomSource {
 public:
  explicit Dice(std::uint64_t seed) : RandomSource(~seed) {}

  bool OneIn(int cases) { return Int(0, cases) == 0; }
  std::size_t Below(std::size_t count) { return Int(0, static_cast<int>(count)); }
  auto& Pick(auto& list) { return *std::next(std::begin(list), Below(std::size(list))); }
  /// Every order of magnitude between the two is as likely.
  double Magnitude(double low, double high) { return low * std::pow(high / low, Float(0, 1)); }
};

}  // namespace rv
