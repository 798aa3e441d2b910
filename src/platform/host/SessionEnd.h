#pragma once

#include <functional>

namespace rv {

/// Until it is called again with nothing, `quit` runs when the connection to the display breaks,
/// after which the process ends at once. From then on SIGHUP (the terminal or the session closed),
/// SIGINT and SIGTERM (a service stopped, say) are noted.
void OnSessionEnd(std::function<void()> quit);
/// Whether one of those signals came. The frame loop then quits with no second chance, as nobody
/// may be there to give one.
bool SessionSignalled();
/// For a game that could not start, which has nothing left to save: from then on those signals end
/// the process at once, and any process that it starts, such as one that shows a message box, ends
/// with it, however it ends.
void EndWithNothingToSave();

}  // namespace rv
