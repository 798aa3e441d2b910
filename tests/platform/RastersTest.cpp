// Pictures drawn at the size shown, where memory is short.

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <new>

#include "platform/drawing/Rasters.h"
#include "platform/host/Options.h"
#include "platform/storage/Resources.h"

namespace rv {
namespace {

/// The bytes that the process has mapped.
rlim_t MappedBytes() {
  long pages = 0;
  std::ifstream("/proc/self/statm") >> pages;
  return static_cast<rlim_t>(pages) * sysconf(_SC_PAGESIZE);
}

// The picture library does not check what it allocates: short of memory, a picture must be refused
// with the want of memory, which ends the game saying why, and never crash it. With the most room
// of all it is drawn, so the sweep reaches the library.
TEST(Rasters, APictureShortOfMemoryIsRefusedAndNeverCrashesTheGame) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the sanitizers allow no limit on the memory";
#endif
  const Picture title{"Title", SharedFolder() + "/assets/Images/Title.svg", {1440, 2560}};
  constexpr rlim_t kStep = 32 << 10;
  constexpr int kRefused = 2;
  int last = 0;
  for (rlim_t room = 0; room < (12 << 20); room += kStep) {
    const pid_t child = fork();
    if (child == 0) {
      const rlimit limit{MappedBytes() + room, RLIM_INFINITY};
      setrlimit(RLIMIT_AS, &limit);
      try {
        RasterisePicture(title, 540);
      } catch (const std::bad_alloc&) {
        _exit(kRefused);
      }
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status))
        << "with " << room / 1024 << " KB to spare: " << strsignal(WTERMSIG(status));
    last = WEXITSTATUS(status);
    ASSERT_THAT(last, testing::AnyOf(0, kRefused)) << room / 1024 << " KB";
  }
  EXPECT_EQ(last, 0) << "never drawn";
}

}  // namespace
}  // namespace rv
