/*
 * Reads the options into a Career, builds a headless host from the seed and hands both to Play,
 * which prints to standard output. An exception on the way ends in the handler of main, with its
 * message on standard error and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "autoplay/Career.h"
#include "driver/Headless.h"

int main(int argc, char** argv) try {
  CLI::App app("Plays a new game of Railvault by hand, and prints when each milestone is reached.");
  rv::Career career;
  std::uint64_t seed = 1;
  std::string assets;
  app.add_option("--seed", seed, "Seeds the game's chance");
  app.add_option("--days", career.days, "Stops after that many days, or once everything is owned");
  app.add_option("--assets", assets, "Another assets folder, to try out game data");
  app.add_flag("--play-on", career.playOn, "Goes on once everything is owned");
  app.add_flag("--eager", career.eager, "Sells shares at any sitting, not only once a day");
  app.add_flag("--verbose", career.verbose, "Prints the state of the company once a day");
  // Returns from main by itself on --help or a bad option.
  CLI11_PARSE(app, argc, argv);

  rv::Host host = rv::HeadlessHost(seed);
  if (!assets.empty()) host.assets = assets;
  rv::Play(host, career, std::cout);
  return 0;
} catch (const std::exception& error) {
  std::cerr << "railvault-autoplay: " << error.what() << '\n';
  return 1;
}
