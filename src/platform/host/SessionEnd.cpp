#include "platform/host/SessionEnd.h"

#include <X11/Xlib.h>

#include <csignal>
#include <cstdlib>
#include <utility>

#include "platform/base/Log.h"

namespace rv {
namespace {

volatile std::sig_atomic_t hungUp = 0;
std::function<void()> lastQuit;

void NoteHangUp(int) { hungUp = 1; }

// Xlib ends the process as soon as this returns, and nothing can be drawn any more, so the quit
// runs here and then the process ends without the clean-up that would talk to the dead display.
int EndWithTheDisplay(Display*) {
  Log::Warning("The display went away");
  try {
    if (lastQuit) std::exchange(lastQuit, nullptr)();
  } catch (...) {
    // No error may unwind through Xlib; the process ends here whatever happened.
  }
  std::_Exit(0);
}

/// A game started under nohup keeps ignoring the hang-up, as it was asked to.
void WatchHangUp() {
  struct sigaction action {};
  sigaction(SIGHUP, nullptr, &action);
  if (action.sa_handler == SIG_IGN) return;
  action.sa_handler = NoteHangUp;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  sigaction(SIGHUP, &action, nullptr);
}

}  // namespace

void OnSessionEnd(std::function<void()> quit) {
  lastQuit = std::move(quit);
  WatchHangUp();
  XSetIOErrorHandler(EndWithTheDisplay);
}

bool SessionHungUp() { return hungUp != 0; }

}  // namespace rv
