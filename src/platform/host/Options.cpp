#include "platform/host/Options.h"

#include <pwd.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"

namespace rv {
namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

/// A service or a job started by the system may come without HOME; the account still has one.
std::string HomeFolder() {
  const std::string home = Environment("HOME");
  if (!home.empty()) return home;
  const passwd* user = getpwuid(getuid());
  return user && user->pw_dir ? user->pw_dir : "";
}

/// Empty when no home is known either.
std::string DefaultDataDir() {
  const std::string base = Environment("XDG_DATA_HOME");
  if (base.starts_with('/')) return base + "/railvault";
  const std::string home = HomeFolder();
  return home.empty() ? "" : home + "/.local/share/railvault";
}

std::string LoginName() {
  const passwd* user = getpwuid(getuid());
  return user ? user->pw_name : "Player";
}

View ParseSize(const std::string& text) {
  const auto sides = Split(text, 'x');
  const View view{ParseInt(sides.front()).value_or(0), ParseInt(sides.back()).value_or(0)};
  if (sides.size() != 2 || std::min(view.width, view.height) < 90 ||
      std::max(view.width, view.height) > 8192) {
    throw CLI::ValidationError("--size", "expected WxH, each from 90 to 8192");
  }
  return view;
}

void AddDriverOptions(CLI::App& app, Options& options) {
  app.add_option("--seed", options.seed, "Seed of the random draws");
  app.add_option_function<std::string>(
      "--now",
      [&options](const std::string& text) {
        options.now = DateTime::Parse(text);
        if (!options.now) throw CLI::ValidationError("--now", "expected 2027-01-01T00:00:00Z");
      },
      "Where the clock starts (default: the real time)");
  app.add_option("SCRIPT", options.script, "Commands, one a line (default: standard input)");
}

/// The arguments after the program's name, with "--name=" split into "--name" and an empty value:
/// the parser would take it for a name without its value, and the next argument for that value.
std::vector<std::string> SplitEmptyValues(int argc, char** argv) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    const bool emptyValue = argument.size() > 3 && argument.starts_with("--") &&
                            argument.find('=') == argument.size() - 1;
    if (!emptyValue) {
      arguments.emplace_back(argument);
      continue;
    }
    arguments.emplace_back(argument.substr(0, argument.size() - 1));
    arguments.emplace_back();
  }
  return arguments;
}

}  // namespace

std::string SharedFolder() {
  std::error_code ignored;
  const auto program = std::filesystem::read_symlink("/proc/self/exe", ignored);
  return (program.parent_path().parent_path() / "share/railvault").string();
}

Options Options::Parse(int argc, char** argv, Program program) {
  Options options;
  options.dataDir = DefaultDataDir();
  options.player = LoginName();
  options.assets = SharedFolder() + "/assets";
  CLI::App app("Railvault, an idle game about a railway freight company");
  app.add_option("--data-dir", options.dataDir, "Folder of the save file, preferences and log");
  app.add_option("--services", options.servicesFile, "The local game-services database");
  app.add_option("--player", options.player, "Who signs in to it");
  app.add_option("--assets", options.assets, "Folder of the game's assets");
  app.add_option_function<std::string>(
      "--size", [&options](const std::string& text) { options.size = ParseSize(text); },
      "Window size in pixels, WxH");
  if (program == Program::Driver) AddDriverOptions(app, options);
  try {
    std::vector<std::string> arguments = SplitEmptyValues(argc, argv);
    // The parser takes them last first, and the program's name apart.
    std::ranges::reverse(arguments);
    if (argc > 0) app.name(argv[0]);
    app.parse(arguments);
  } catch (const CLI::ParseError& error) {
    std::exit(app.exit(error));
  }
  // An empty name would be the current folder, wherever that is.
  if (options.dataDir.empty()) {
    throw std::runtime_error("no data folder is named; give one with --data-dir");
  }
  if (options.servicesFile.empty()) options.servicesFile = options.dataDir + "/services.db";
  return options;
}

}  // namespace rv
