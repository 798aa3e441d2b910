#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/drawing/View.h"
#include "platform/time/Clock.h"

namespace rv {

/// The command line, with the defaults filled in.
struct Options {
  enum class Program { Game, Driver };

  /// Ends the process after --help or a mistake. Throws when no data folder is named or known.
  static Options Parse(int argc, char** argv, Program program);

  std::string dataDir;
  std::string servicesFile;
  std::string player;
  std::string assets;
  std::optional<View> size;

  // The driver's alone.
  std::uint64_t seed = 1;
  std::optional<DateTime> now;
  std::string script;
};

/// Holds "assets" and "fonts"; found from the running program's place, built or installed.
std::string SharedFolder();

}  // namespace rv
