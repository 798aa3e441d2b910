#pragma once

#include <functional>

namespace rv {

/// Until it is called again with nothing, `quit` runs when the desktop ends the game without
/// asking it: on SIGHUP (the terminal or the session closed), at the next frame, and when the
/// connection to the display breaks, after which the process ends at once.
void OnSessionEnd(std::function<void()> quit);
/// Whether a SIGHUP came; the frame loop then quits.
bool SessionHungUp();

}  // namespace rv
