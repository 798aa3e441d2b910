#pragma once

#include <algorithm>
#include <cmath>

#include "platform/base/Maths.h"

namespace rv {

/// How many levels `balance` pays for, when the next level costs `nextPrice`, each further one
/// `growth` times the one before, and `priceOf(n)` is what n levels cost together. The growth
/// less one counts in single precision, as in the level prices.
template <class PriceOf>
int AffordableLevels(double balance, double nextPrice, float growth, PriceOf priceOf) {
  const double count = std::log(balance * (growth - 1) / nextPrice + 1) / std::log(double{growth});
  // At a balance next to a price the logarithms may round either way, so the price decides.
  const int nearest = Saturate(std::round(count));
  return std::max(0, priceOf(nearest) <= balance ? nearest : nearest - 1);
}

}  // namespace rv
