// A data folder kept to one game, where the folder itself can be locked and where it cannot.

#include <gmock/gmock.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <utility>

#include "platform/storage/FolderLock.h"
#include "platform/storage/Storage.h"
#include "support/NetworkLocks.h"
#include "support/Paths.h"
#include "support/TestGame.h"

namespace rv {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

const auto kRefused = ThrowsMessage<std::runtime_error>(HasSubstr("already running"));

/// A data folder that a game holds through a lock file, as on a network file system, and saves in.
struct HeldFolder {
  const NetworkLocks network;
  TemporaryFolder folder;
  const std::string file = folder.path + "/railvault.lock";
  DiskStorage storage{folder.path};
  const std::shared_ptr<FolderLock> lock = std::make_shared<FolderLock>(folder.path);

  HeldFolder() { storage.KeepLocked(lock); }
};

TEST(FolderLock, WhereTheFolderCannotBeLockedAFileInItIs) {
  // 0: a local disk, where flock takes the folder as it is.
  for (const int answer : {0, EBADF, ENOLCK, EOPNOTSUPP, EINVAL}) {
    TemporaryFolder folder;
    const std::string file = folder.path + "/railvault.lock";
    std::optional<NetworkLocks> network;
    if (answer) network.emplace(answer);
    {
      const FolderLock first(folder.path);
      EXPECT_EQ(fs::exists(file), answer != 0) << answer;
      EXPECT_THAT([&] { FolderLock{folder.path}; }, kRefused) << answer;
    }
    EXPECT_NO_THROW(FolderLock{folder.path}) << "a game that ended leaves it free";
  }
}

TEST(FolderLock, AnyOtherFailureToLockStopsTheStart) {
  TemporaryFolder folder;
  const NetworkLocks failing(EIO);
  EXPECT_THAT([&] { FolderLock{folder.path}; },
              ThrowsMessage<std::runtime_error>(HasSubstr("cannot lock the data folder " +
                                                          folder.path + ": Input/output error")));
  EXPECT_FALSE(fs::exists(folder.path + "/railvault.lock"));
}

// Deleted or replaced, the file would let a second game in; a watch or a save takes it again.
TEST(FolderLock, ALockFileDeletedOrReplacedIsTakenAgainByTheWatchOrASave) {
  for (const bool replaced : {false, true}) {
    for (const bool byASave : {false, true}) {
      HeldFolder held;
      ASSERT_EQ(unlink(held.file.c_str()), 0);
      if (replaced) std::ofstream(held.file) << "another file";
      if (byASave) {
        EXPECT_TRUE(held.storage.Write("saveData.dat", "game"));
      } else {
        held.lock->Watch();
      }
      EXPECT_THAT([&] { FolderLock{held.folder.path}; }, kRefused) << replaced << byASave;
    }
  }
}

// In the moment between the file's deletion and the watch, a second game may have started. It
// keeps the folder, and once it ends its saves are there to stay: the first never saves again.
TEST(FolderLock, AGameThatTookTheLockFileFirstKeepsTheFolder) {
  HeldFolder held;
  const std::string save = held.folder.path + "/saveData.dat";
  ASSERT_EQ(unlink(held.file.c_str()), 0);
  auto second = std::make_unique<FolderLock>(held.folder.path);
  held.lock->Watch();
  EXPECT_FALSE(held.storage.Write("saveData.dat", "game"));
  EXPECT_EQ(held.storage.LastError(), EWOULDBLOCK);
  EXPECT_FALSE(fs::exists(save));

  { std::ofstream(save) << "the second game's"; }
  second.reset();
  held.lock->Watch();
  EXPECT_FALSE(held.storage.Write("saveData.dat", "game"));
  EXPECT_EQ(held.storage.LastError(), EWOULDBLOCK);
  EXPECT_EQ(ReadWholeFile(save), "the second game's");
}

/// Moves the lock file that this game holds back into place while the game opens a new one.
struct PutBack {
  static inline std::string away, file;
  static int Lock(int descriptor, int operation) {
    if (!away.empty()) std::filesystem::rename(std::exchange(away, ""), file);
    return NetworkLocks::Lock(descriptor, operation);
  }
};

// A lock file moved away and back, say by a backup, is still this game's own: the game is refused
// a second lock on it as any other opening is, and must not take that for another game's.
TEST(FolderLock, TheGamesOwnLockFileMovedAwayAndBackStaysItsOwn) {
  HeldFolder held;
  // The file that the watch opens first is moved over by the one this game holds.
  PutBack::file = held.file;
  PutBack::away = held.file + ".away";
  fs::rename(PutBack::file, PutBack::away);
  FolderLock::lockCall = PutBack::Lock;
  held.lock->Watch();
  EXPECT_TRUE(PutBack::away.empty());
  EXPECT_TRUE(held.storage.Write("saveData.dat", "game"))
      << std::strerror(held.storage.LastError());
  EXPECT_THAT([&] { FolderLock{held.folder.path}; }, kRefused);
}

TEST(FolderLock, TheRunningGameWatchesItsLockFileAtLeastEverySecond) {
  const NetworkLocks network;
  TemporaryFolder folder;
  TestGame game;
  // Its saves would take the file again too; only the watch may here.
  game.host.folderLock = std::make_shared<FolderLock>(folder.path);
  game.Launch();
  game.Wait(1);
  ASSERT_EQ(unlink((folder.path + "/railvault.lock").c_str()), 0);
  game.Wait(1);
  EXPECT_THAT([&] { FolderLock{folder.path}; }, kRefused);
}

}  // namespace
}  // namespace rv
