#include "platform/host/SessionEnd.h"

#include <X11/Xlib.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <utility>

#include "platform/base/Log.h"

namespace rv {
namespace {

/// The last of the signals noted; 0 for none.
volatile std::sig_atomic_t signalled = 0;
std::function<void()> lastQuit;
/// The process whose end ends this one; none before EndWithNothingToSave.
pid_t parent = 0;

void NoteSignal(int signal) { signalled = signal; }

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

/// A signal that the game was started to ignore stays ignored: a hang-up under nohup, an interrupt
/// in the background of a script.
void Watch(int signal) {
  struct sigaction action {};
  sigaction(signal, nullptr, &action);
  if (action.sa_handler == SIG_IGN) return;
  action.sa_handler = NoteSignal;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
}

/// A signal that the game was started to ignore stays ignored here too.
void EndOn(int signal) {
  struct sigaction action {};
  sigaction(signal, nullptr, &action);
  if (action.sa_handler != SIG_IGN) std::signal(signal, SIG_DFL);
}

/// Runs in each new child process, which would outlive the game if left to itself.
void EndWithTheParent() {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // The parent may have ended before the line above.
  if (getppid() != parent) _exit(1);
  parent = getpid();
}

}  // namespace

void OnSessionEnd(std::function<void()> quit) {
  lastQuit = std::move(quit);
  for (const int signal : {SIGHUP, SIGINT, SIGTERM}) Watch(signal);
  XSetIOErrorHandler(EndWithTheDisplay);
}

bool SessionSignalled() { return signalled != 0; }

void EndWithNothingToSave() {
  if (parent == 0) pthread_atfork(nullptr, nullptr, EndWithTheParent);
  parent = getpid();
  for (const int signal : {SIGHUP, SIGINT, SIGTERM}) EndOn(signal);
  // One that came while the start failed ends it now, as it would have then.
  if (signalled != 0) raise(signalled);
}

}  // namespace rv
