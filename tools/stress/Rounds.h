#pragma once

#include <cstdint>

#include "stress/Tally.h"

/// A round depends on nothing but its seed, and throws at the first thing that is wrong.
namespace rv {

/// 500 of the monkey's actions in a new, fresh, middle or late game, each of them audited.
void MonkeyRound(std::uint64_t seed, Tally& tally);

/// Starts the game with a mutated save file, cloud copy, game data or preference file.
void FuzzRound(std::uint64_t seed, Tally& tally);

}  // namespace rv
