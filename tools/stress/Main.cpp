/*
 * Plays a series of monkey or fuzz rounds from the command line and prints the tally. A round that
 * throws is reported and counted, and the next one still plays, whereas an abort or a hang ends
 * the process through the signal handler, without the tally.
 */
#include <unistd.h>

#include <csignal>
#include <iostream>

#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"
#include "stress/Rounds.h"

namespace {

constexpr const char* kUsage =
    "Usage: railvault-stress monkey|fuzz FIRST_SEED ROUNDS\n"
    "Plays that many rounds, each with the next seed, and prints what happened how often.\n"
    "A round of the monkey is 500 actions; a round of fuzzing is one mutated input.\n";
/// A round that takes longer hangs.
constexpr unsigned kLongestRoundSeconds = 300;

/// Made beforehand, since a signal handler may not allocate.
std::string lastWords;

void NameRoundAndExit(int) {
  [[maybe_unused]] const auto written = write(STDERR_FILENO, lastWords.data(), lastWords.size());
  _exit(EXIT_FAILURE);
}

bool PlayRound(const std::string& mode, std::int64_t seed, rv::Tally& tally) try {
  // Set before the alarm, so that the handler names the right round.
  lastWords = rv::Format("FAILED {} {}: it crashed or hung\n", mode, seed);
  // Replaces the alarm of the round before, so the time is counted afresh.
  alarm(kLongestRoundSeconds);
  (mode == "monkey" ? rv::MonkeyRound : rv::FuzzRound)(seed, tally);
  return true;
} catch (const std::exception& error) {
  std::cerr << rv::Format("FAILED {} {}: {}\n", mode, seed, error.what());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc == 4 ? argv[1] : "";
  const bool known = mode == "monkey" || mode == "fuzz";
  const auto first = known ? rv::ParseInt64(argv[2]) : std::nullopt;
  const auto rounds = known ? rv::ParseInt64(argv[3]) : std::nullopt;
  if (!first || !rounds) {
    std::cerr << kUsage;
    return EXIT_FAILURE;
  }
  std::signal(SIGALRM, NameRoundAndExit);
  std::signal(SIGABRT, NameRoundAndExit);

  rv::Tally tally;
  // A first seed of 5 and 3 rounds play the seeds 5, 6 and 7; a count of zero or less plays
  // nothing.
  for (std::int64_t round = 0; round < *rounds; ++round) {
    ++tally[mode + " rounds"];
    if (!PlayRound(mode, *first + round, tally)) ++tally["failures"];
  }
  for (const auto& [what, count] : tally) std::cout << rv::Format("{}\t{}\n", what, count);
  // A report of leaks ends the process without flushing.
  std::cout.flush();
  return tally.contains("failures") ? EXIT_FAILURE : EXIT_SUCCESS;
}
