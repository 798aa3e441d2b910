#pragma once

#include <ostream>

#include "autoplay/Diary.h"
#include "platform/host/Host.h"

namespace rv {

struct Career {
  double days = 180;
  /// Plays all the days, even once everything is owned.
  bool playOn = false;
  /// Considers a share sale at every sitting, and not only at the first of a day.
  bool eager = false;
  /// Prints the state of the company once a day.
  bool verbose = false;
};

/// Plays a new game in three sittings a day, and quits after each. The host's clock must be a
/// simulated one. Throws when the game goes wrong or the player cannot go on.
Pace Play(Host host, const Career& career, std::ostream& out);

}  // namespace rv
