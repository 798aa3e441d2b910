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

}  // namespace rv
