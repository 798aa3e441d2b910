#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/host/SessionEnd.h"

namespace rv {
namespace {

/// How a child process that runs `steps` ends: the signal that ended it, or 0 for a plain exit.
int EndingSignal(void (*steps)()) {
  const pid_t child = fork();
  if (child == 0) {
    steps();
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

// A signal that came while the start failed, before the game had nothing left to save, is not lost:
// the game ends as soon as it has nothing to save, not once its message box is answered.
TEST(SessionEnd, ASignalNotedBeforeAFailedStartEndsItOnceThereIsNothingToSave) {
  EXPECT_EQ(EndingSignal([] {
              OnSessionEnd(nullptr);
              raise(SIGTERM);
              if (!SessionSignalled()) _exit(2);
              EndWithNothingToSave();
            }),
            SIGTERM);
  EXPECT_EQ(EndingSignal([] {
              OnSessionEnd(nullptr);
              EndWithNothingToSave();
            }),
            0);
}

}  // namespace
}  // namespace rv
