#pragma once

#include <string>

namespace rv {

/// A city's station. Once bought it offers better prices, and is never lost.
/// Inside gamemanager, whose member `Station` is the scenery, write `rv::Station`.
struct Station {
  bool StationBought = false;
  std::string StationName;
};

}  // namespace rv
