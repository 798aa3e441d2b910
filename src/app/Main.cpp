/*
 * Hands the command line's options through host, window and engine in turn, then runs the game.
 */
#include <cstdio>
#include <stdexcept>
#include <string>

#include "platform/base/Strings.h"
#include "platform/host/Engine.h"
#include "platform/host/Window.h"
#include "platform/storage/Storage.h"
#include "scenes/Game.h"

int main(int argc, char** argv) try {
  using namespace rv;
  const Options options = Options::Parse(argc, argv, Options::Program::Game);
  Host host = Host::Open(options);
  Window window(options.size);
  // Has to come before the host is moved into the engine.
  window.Equip(host);
  Engine engine(std::move(host));
  InstallGame(engine);
  window.Run(engine);
  // Rethrown so that an engine failure is reported like an exception and also returns 1.
  if (!engine.Failure().empty()) throw std::runtime_error(engine.Failure());
} catch (const std::exception& error) {
  const std::string line = rv::Format("railvault: {}", rv::ErrorText(error));
  std::fprintf(stderr, "%s\n", line.c_str());
  // A start from the desktop has no terminal to show the line on.
  rv::ShowFailure(line);
  return 1;
}
