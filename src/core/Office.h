#pragma once

#include <string>

namespace rv {

/// A city's office. Each one bought raises the cars' level limit, until the next share sale.
struct Office {
  bool OfficeBought = false;
  std::string OfficeName;
};

}  // namespace rv
