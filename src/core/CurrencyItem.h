#pragma once

#include <string>

namespace rv {

/// A named unit for big numbers, such as Million.
struct CurrencyItem {
  /// The power of ten.
  int keyVal = 0;
  /// Ten to that power.
  double expVal = 1;
  std::string currencyName;
};

}  // namespace rv
