#pragma once

#include <cstdint>

#include "platform/base/Maths.h"

namespace rv {

/// A length of time in whole seconds, read as days, hours, minutes and seconds.
struct TimeSpan {
  /// Rounds to the millisecond, then cuts to the second. A negative time counts as none.
  static TimeSpan FromSeconds(double seconds) {
    return {Saturate<std::int64_t>(std::max(seconds, 0.0) + 0.0005)};
  }

  std::int64_t Days() const { return totalSeconds / 86400; }
  std::int64_t Hours() const { return totalSeconds / 3600 % 24; }
  std::int64_t Minutes() const { return totalSeconds / 60 % 60; }
  std::int64_t Seconds() const { return totalSeconds % 60; }

  std::int64_t totalSeconds = 0;
};

}  // namespace rv
