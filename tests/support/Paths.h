#pragma once

#include <string>

namespace rv {

/// A path below tests/.
std::string TestFile(const std::string& name);
/// The path of one of the programs that were built with the tests.
std::string Program(const std::string& name);

/// A new, empty folder that goes with this object.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  std::string path;
};

struct CommandResult {
  int status;
  /// Standard output and standard error together.
  std::string output;
};

CommandResult RunCommand(const std::string& shellCommand);

}  // namespace rv
