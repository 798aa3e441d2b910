/*
 * Plays the game without a window, taking commands from a script or from standard input and
 * printing one answer for each. A script stops at its first failed command with exit code 1,
 * whereas standard input carries on.
 */
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "driver/Driver.h"
#include "platform/drawing/ImageSurface.h"
#include "platform/storage/Storage.h"
#include "scenes/Game.h"

namespace rv {
namespace {

Host OpenHeadless(const Options& options) {
  Host host = Host::Open(options);
  host.clock = std::make_shared<SimulatedClock>(options.now.value_or(SystemClock().Now()));
  host.random = std::make_shared<RandomSource>(options.seed);
  host.surface = std::make_shared<ImageSurface>();
  return host;
}

int Drive(const Options& options) {
  const bool scripted = !options.script.empty();
  std::ifstream script(options.script);
  if (scripted && !script) throw std::runtime_error("cannot read " + options.script);
  Engine engine(OpenHeadless(options));
  InstallGame(engine);
  // A step of no time, before the first command is read.
  engine.Advance(0);
  Driver driver(engine, options.seed);
  for (std::string line; !engine.HasQuit() && std::getline(scripted ? script : std::cin, line);) {
    if (!Driver::IsCommand(line)) continue;
    const Driver::Answer answer = driver.Execute(line);
    // The flush lets a program at the other end of a pipe read each answer before it sends the
    // next command.
    std::cout << answer.text << std::endl;
    // Returns before engine.Quit(), which a normal end goes through.
    if (driver.Killed()) return 0;
    if (scripted && !answer.ok) return 1;
  }
  if (!engine.Failure().empty()) throw std::runtime_error(engine.Failure());
  engine.Quit();
  return 0;
}

}  // namespace
}  // namespace rv

int main(int argc, char** argv) try {
  return rv::Drive(rv::Options::Parse(argc, argv, rv::Options::Program::Driver));
} catch (const std::exception& error) {
  std::cerr << "railvault-drive: " << rv::ErrorText(error) << '\n';
  return 1;
}
