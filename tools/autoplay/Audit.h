#pragma once

#include "autoplay/Hand.h"

namespace rv {

/// Throws on a fault of the game, and on a figure, held or shown, that is negative, infinite or
/// not a number.
void Audit(const Engine& engine, const Hand& hand);

}  // namespace rv
