#pragma once

#include "stress/Device.h"

namespace rv {

/// Taps whatever closes things until the train is in view. Throws when it never is.
void ReturnToMainScreen(Device& device);

/// Does as a player who wants to move on: finishes the tutorial, lets the trip end, collects and
/// departs. It only taps, and leaves the game for as long as a trip takes. Throws when it is stuck.
void DepartAgain(Device& device);

}  // namespace rv
