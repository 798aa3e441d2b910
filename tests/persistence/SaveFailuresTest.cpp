// What the player is told, and what reaches the disk, when the data folder will not take a save.

#include <gmock/gmock.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "core/gamemanager.h"
#include "persistence/SaveSystem.h"
#include "platform/base/Strings.h"
#include "platform/storage/FolderLock.h"
#include "support/NetworkLocks.h"
#include "support/Paths.h"
#include "support/Saves.h"

namespace rv {
namespace {

namespace fs = std::filesystem;
constexpr const char* kFile = "saveData.dat";

bool NoticeSays(TestGame& game, const std::string& words) {
  const auto says = [&](const Seen<Label>& seen) { return Contains(seen.widget->text, words); };
  return std::ranges::any_of(game.finger().Labels(), says);
}

double BalanceSavedIn(const std::string& path) {
  const auto saved = SaveSystem::GetDataFromEncryptedByte(ReadWholeFile(path).value_or(""));
  return saved ? saved->CurrentBalance : -1;
}

// The preferences go with it, and must be there again too, though none of them changed since.
TEST(SaveFailures, ADataFolderDeletedOrMovedIsMadeAgainByTheNextSave) {
  for (const std::string way :
       {"deleted", "moved", "deleted behind its link", "deleted behind a link above it"}) {
    TemporaryFolder parent;
    const bool linked = way.starts_with("deleted behind");
    const bool above = way.ends_with("above it");
    const std::string link = parent.path + (above ? "/games" : "/data");
    const std::string folder = above ? link + "/data" : link;
    const std::string real = linked ? parent.path + "/real" : folder;
    if (linked) {
      fs::create_directories(real);
      fs::create_symlink("real", link);
    }
    TestGame game;
    game.host.storage = std::make_shared<DiskStorage>(folder);
    game.Launch();
    game.Wait(2);
    ASSERT_TRUE(fs::exists(folder + "/preferences.json")) << way;
    if (way == "moved") {
      fs::rename(folder, parent.path + "/elsewhere");
    } else {
      fs::remove_all(real);
    }
    gamemanager::currentBalance = 4321;
    game.Wait(15);
    EXPECT_EQ(BalanceSavedIn(folder + "/" + kFile), 4321) << way;
    EXPECT_TRUE(fs::exists(folder + "/preferences.json")) << way;
    EXPECT_EQ(fs::is_symlink(link), linked) << way;
    EXPECT_FALSE(NoticeSays(game, "could not be saved"));
  }
}

// The lock goes with the folder, so the folder made again must be locked again; so must the lock
// file in it where the folder itself cannot be locked.
TEST(SaveFailures, AFolderMadeAgainStaysOneGamesAlone) {
  for (const int cases : {0, 1, 2, 3}) {
    const bool moved = cases & 1;
    const bool network = cases & 2;
    std::optional<NetworkLocks> locks;
    if (network) locks.emplace();
    TemporaryFolder parent;
    const std::string folder = parent.path + "/data";
    DiskStorage storage(folder);
    storage.KeepLocked(std::make_shared<FolderLock>(folder));
    const auto takeAway = [&] {
      if (moved) {
        fs::rename(folder, parent.path + "/elsewhere");
      } else {
        fs::remove_all(folder);
      }
    };
    takeAway();
    ASSERT_TRUE(storage.Write(kFile, "first"));
    EXPECT_THROW(FolderLock{folder}, std::runtime_error) << "a second game started beside it";

    // A second game that made the folder first keeps it; this one may no longer write there.
    fs::remove_all(parent.path + "/elsewhere");
    takeAway();
    fs::create_directories(folder);
    const FolderLock second(folder);
    EXPECT_FALSE(storage.Write(kFile, "second"));
    EXPECT_EQ(storage.LastError(), EWOULDBLOCK);
    EXPECT_FALSE(fs::exists(folder + "/" + kFile)) << moved << network;
  }
}

TEST(SaveFailures, EachRunOfFailuresIsToldAndNamesItsCause) {
  TestGame game;
  game.LaunchFrom("middle");
  const std::pair<int, const char*> causes[] = {
      {ENOSPC, "the device is full"},
      {EACCES, "may not write to its folder"},
      {EROFS, "may not write to its folder"},
      {EIO, "Input/output error"},
      {ENOENT, "its folder is gone"},
      {EWOULDBLOCK, "another Railvault took over its folder"},
  };
  // A failure waits for the answer to an open question, the offer to sign in among them.
  game.Wait(26);
  game.Do("tap ReminderCloseButton");
  for (const auto& [error, words] : causes) {
    game.Wait(1);
    // A deleted folder takes the last save with it.
    const bool fileGone = error == ENOENT;
    if (fileGone) game.storage->files.erase(kFile);
    game.storage->readOnly = true;
    game.storage->refusal = error;
    game.Wait(15);
    EXPECT_TRUE(NoticeSays(game, words)) << words;
    EXPECT_EQ(NoticeSays(game, "Your last save is safe"), !fileGone) << words;
    EXPECT_THAT(game.Overflowing(), testing::IsEmpty());
    game.Do("tap ReminderCloseButton\nwait 15");
    EXPECT_FALSE(NoticeSays(game, "could not be saved")) << "told once while it keeps failing";
    game.storage->readOnly = false;
    game.Wait(15);
  }
  gamemanager::BoughtOfficesCount = -1;
  game.Wait(15);
  EXPECT_TRUE(NoticeSays(game, "the game found a fault in it"));
  gamemanager::BoughtOfficesCount = 3;
}

// The question would be lost with its answers, and the player would not know what was asked.
TEST(SaveFailures, AFailureIsToldOnceTheOpenQuestionIsAnswered) {
  TestGame game;
  game.LaunchFrom("middle");
  game.Do("tap CompanyButton\nwait 0.5\ntap SharesTab\ntap SellSharesButton\nwait 0.5");
  ASSERT_TRUE(NoticeSays(game, "about to sell your company shares"));
  game.storage->readOnly = true;
  game.storage->refusal = ENOSPC;
  game.Wait(16);
  EXPECT_TRUE(NoticeSays(game, "about to sell your company shares"));
  EXPECT_FALSE(NoticeSays(game, "the device is full"));
  game.Do("tap ReminderCloseButton\nwait 16");
  EXPECT_TRUE(NoticeSays(game, "the device is full"));
}

/// A network home whose disk fills up while `full` is set.
class FillingDisk : public DiskStorage {
 public:
  using DiskStorage::DiskStorage;
  bool Write(const std::string& name, std::string_view bytes) override {
    if (!full) return DiskStorage::Write(name, bytes);
    lastError_ = ENOSPC;
    return false;
  }

  bool full = false;
};

// The player who heard that the game keeps trying would play on, sure that the progress will be
// kept. The offer to sign in, open when the outlook changes, is answered first.
TEST(SaveFailures, ASaveThatWillNeverWorkAgainIsToldAfterAFailureThatWasTold) {
  const NetworkLocks network;
  TemporaryFolder folder;
  TestGame game;
  const auto disk = std::make_shared<FillingDisk>(folder.path);
  ASSERT_TRUE(disk->Write(kFile, game.Encrypted(StoredSave("middle").dump())));
  game.host.folderLock = std::make_shared<FolderLock>(folder.path);
  disk->KeepLocked(game.host.folderLock);
  game.host.storage = disk;
  game.Launch();
  game.Wait(2);
  disk->full = true;
  game.Wait(15);
  ASSERT_TRUE(NoticeSays(game, "the device is full"));
  ASSERT_TRUE(NoticeSays(game, "The game will keep trying"));
  game.Do("tap ReminderCloseButton\nwait 9");
  ASSERT_TRUE(NoticeSays(game, "please sign in"));

  // Another game takes the folder while its lock file is gone, and quits; then space is freed.
  ASSERT_EQ(unlink((folder.path + "/railvault.lock").c_str()), 0);
  {
    const FolderLock another(folder.path);
    game.Wait(1);
  }
  disk->full = false;
  game.Wait(15);
  EXPECT_TRUE(NoticeSays(game, "please sign in"));
  EXPECT_FALSE(NoticeSays(game, "This game will not save again"));
  game.Do("tap ReminderCloseButton\nwait 0.1");
  EXPECT_TRUE(NoticeSays(game, "another Railvault took over its folder"));
  EXPECT_TRUE(NoticeSays(game, "This game will not save again"));
}

TEST(SaveFailures, AFailedSaveAtACloseIsToldAndASecondCloseLeaves) {
  for (const bool spaceFreed : {false, true}) {
    TestGame game;
    game.LaunchFrom("middle");
    const std::string before = game.storage->files[kFile];
    game.storage->readOnly = true;
    game.storage->refusal = ENOSPC;
    game.Wait(16);
    game.Do("tap ReminderCloseButton\nquit");
    ASSERT_FALSE(game.engine().HasQuit());
    EXPECT_TRUE(NoticeSays(game, "the device is full"));
    EXPECT_TRUE(NoticeSays(game, "Quit again to leave anyway"));
    EXPECT_EQ(gamemanager::currentState, gamemanager::State::Running);
    EXPECT_THAT(game.Overflowing(), testing::IsEmpty());

    game.storage->readOnly = !spaceFreed;
    gamemanager::currentBalance = 4321;
    game.Do("wait 1\nquit");
    EXPECT_TRUE(game.engine().HasQuit());
    if (spaceFreed) {
      EXPECT_EQ(SaveFileOf(game)["CurrentBalance"], 4321);
    } else {
      EXPECT_EQ(game.storage->files[kFile], before);
    }
  }
}

TEST(SaveFailures, ASaveFileThatIsALinkStaysOneAndItsTargetIsReplaced) {
  TemporaryFolder root;
  const std::string data = root.path + "/data";
  const std::string synced = root.path + "/synced";
  fs::create_directories(data);
  fs::create_directories(synced);
  // One leads to a saved game, the other to nothing yet.
  const std::pair<std::string, bool> links[] = {{"../synced/" + std::string(kFile), true},
                                                {synced + "/" + kFile, false}};
  for (const auto& [target, leadsToAGame] : links) {
    TestGame game;
    const auto disk = std::make_shared<DiskStorage>(synced);
    fs::remove(synced + "/" + kFile);
    if (leadsToAGame) {
      ASSERT_TRUE(disk->Write(kFile, game.Encrypted(StoredSave("late").dump())));
    }
    fs::remove(data + "/" + kFile);
    fs::create_symlink(target, data + "/" + kFile);

    game.host.storage = std::make_shared<DiskStorage>(data);
    game.Launch();
    const double saved = StoredSave("late")["CurrentBalance"];
    EXPECT_EQ(gamemanager::currentBalance, leadsToAGame ? saved : 1000) << target;
    gamemanager::currentBalance = 4321;
    game.Relaunch();
    EXPECT_TRUE(fs::is_symlink(data + "/" + kFile)) << target;
    EXPECT_EQ(BalanceSavedIn(synced + "/" + kFile), 4321) << target;
    EXPECT_EQ(std::distance(fs::directory_iterator(synced), {}), 1) << "nothing left beside it";
  }
}

// Each data folder has its own lock, so two games may write to one file that both lead to.
TEST(SaveFailures, TwoSaveFilesLinkedToOneNeverShareTheNewFileBesideIt) {
  TemporaryFolder root;
  const std::string shared = root.path + "/" + kFile;
  DiskStorage second(root.path + "/second");
  fs::create_symlink(shared, root.path + "/second/" + kFile);
  // The game of the other folder is still writing its new file, under the name it would take.
  const std::string othersNewFile = shared + ".new";
  std::ofstream(othersNewFile) << "half of the other game's save";
  ASSERT_TRUE(second.Write(kFile, "the second game's save"));
  EXPECT_EQ(ReadWholeFile(othersNewFile), "half of the other game's save");
  EXPECT_EQ(ReadWholeFile(shared), "the second game's save");
}

}  // namespace
}  // namespace rv
