/*
 * Finds test files and sibling programs, and runs shell commands for the tests.
 */
#include "support/Paths.h"

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>

namespace rv {

namespace fs = std::filesystem;

std::string TestFile(const std::string& name) { return TESTS_FOLDER "/" + name; }

std::string Program(const std::string& name) {
  return fs::read_symlink("/proc/self/exe").replace_filename(name);
}

TemporaryFolder::TemporaryFolder() : path(fs::temp_directory_path() / "railvault-XXXXXX") {
  // Writes the real name over the X's in `path` itself.
  if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
}

TemporaryFolder::~TemporaryFolder() { fs::remove_all(path); }

CommandResult RunCommand(const std::string& shellCommand) {
  FILE* pipe = popen(("{ " + shellCommand + "\n} 2>&1").c_str(), "r");
  std::string output;
  // Reads to the end before closing, lest a command with much output be cut off. One killed by a
  // signal gives -1.
  for (int next; (next = std::fgetc(pipe)) != EOF;) output += static_cast<char>(next);
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

}  // namespace rv
