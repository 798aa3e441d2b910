#include <cstdio>

#include "platform/host/Engine.h"
#include "platform/host/Window.h"
#include "scenes/Game.h"

int main(int argc, char** argv) try {
  using namespace rv;
  const Options options = Options::Parse(argc, argv, Options::Program::Game);
  Host host = Host::Open(options);
  Window window(options.size);
  window.Equip(host);
  Engine engine(std::move(host));
  InstallGame(engine);
  window.Run(engine);
} catch (const std::exception& error) {
  std::fprintf(stderr, "railvault: %s\n", error.what());
  return 1;
}
