#include <gmock/gmock.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "platform/base/Strings.h"
#include "platform/data/Cipher.h"
#include "platform/host/Options.h"
#include "platform/storage/Settings.h"
#include "platform/storage/Storage.h"
#include "support/Paths.h"
#include "support/Saves.h"

namespace rv {
namespace {

using testing::HasSubstr;
namespace fs = std::filesystem;

/// A copy of the assets in `to`, made of links, that lacks the folder `left`.
void LinkAssetsBut(const fs::path& from, const fs::path& to, const fs::path& left) {
  fs::create_directories(to);
  for (const auto& entry : fs::directory_iterator(from)) {
    const fs::path name = entry.path().filename();
    if (name != *left.begin()) {
      fs::create_symlink(entry.path(), to / name);
    } else if (left.has_parent_path()) {
      LinkAssetsBut(entry.path(), to / name, left.lexically_relative(name));
    }
  }
}

TEST(Programs, TheDriverBootsTakesAScreenshotAndStopsAtAFailure) {
  TemporaryFolder folder;
  DiskStorage disk(folder.path);
  ASSERT_TRUE(disk.Write("script", "dump\nshot title.png\nwait 3.1\ndump\ntap Nothing\ndump\n"));
  const auto result = RunCommand(
      Format("cd {} && {} --data-dir . script", folder.path, Program("railvault-drive")));
  EXPECT_EQ(result.status, 1);
  EXPECT_THAT(Split(Trim(result.output), '\n'),
              testing::ElementsAre(HasSubstr(R"("scene":"Start")"), R"({"ok":true})",
                                   R"({"ok":true})", HasSubstr(R"("scene":"Railvault")"),
                                   R"({"ok":false,"error":"Nothing is not visible"})"));
  EXPECT_GT(disk.Read("title.png").value_or("").size(), 20'000U);
}

TEST(Programs, AMissingFolderOfPicturesIsListedAndNeverStopsTheGame) {
  const std::pair<const char*, const char*> cases[] = {
      {"Images/Clients", R"("Images/Clients")"},
      {"Images", R"("Images/Emblem")"},
      {"Train", R"("Train/DriveWheel")"},
  };
  for (const auto& [left, listed] : cases) {
    TemporaryFolder folder;
    LinkAssetsBut(SharedFolder() + "/assets", folder.path + "/assets", left);
    const auto result =
        RunCommand(Format("cd {} && printf 'wait 5\\nshot frame.png\\ndump\\n' | {} --data-dir . "
                          "--assets assets --size 540x960",
                          folder.path, Program("railvault-drive")));
    EXPECT_EQ(result.status, 0) << left;
    EXPECT_THAT(result.output, HasSubstr(listed)) << left;
  }
}

TEST(Programs, TheGameSaysInOneLineWhyItCannotStart) {
  TemporaryFolder folder;
  ASSERT_TRUE(DiskStorage(folder.path + "/broken").Write("settings.json", "{"));
  const std::pair<const char*, const char*> cases[] = {
      {"--data-dir .", "no display"},
      {"--data-dir . --assets .", "cannot read the settings"},
      {"--data-dir . --assets broken", "not a JSON object"},
      {"--data-dir /dev/null/data", "cannot write to the data folder"},
  };
  for (const auto& [arguments, complaint] : cases) {
    const auto result =
        RunCommand(Format("cd {} && env -i {} {}", folder.path, Program("railvault"), arguments));
    EXPECT_EQ(result.status, 1) << arguments;
    EXPECT_THAT(Split(Trim(result.output), '\n'), testing::ElementsAre(HasSubstr(complaint)));
  }
}

// Only the save, the preferences, the log, the lock and what writes left are the game's: whatever
// else lies in the data folder is passed over, and left as it is.
TEST(Programs, WhatElseLiesInTheDataFolderIsLeftAsItIs) {
  const std::string probe = ".writable";
  const struct {
    const char* what;
    std::function<void(const std::string&)> make;
  } cases[] = {
      {"a pipe", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
      {"a link", [](const std::string& path) { fs::create_symlink("../elsewhere", path); }},
      {"a file", [](const std::string& path) { std::ofstream(path) << "the player's own"; }},
  };
  const TestGame encrypting;
  const Json late = UndatedLateGame();
  for (const auto& [what, make] : cases) {
    TemporaryFolder parent;
    const std::string folder = parent.path + "/data";
    fs::create_directory(folder);
    std::ofstream(folder + "/saveData.dat") << encrypting.Encrypted(late.dump());
    make(folder + "/" + probe);
    const auto kind = fs::symlink_status(folder + "/" + probe).type();
    const auto result =
        RunCommand(Format("cd {} && printf 'wait 5\\ndump\\n' | timeout -s KILL 60 {} "
                          "--data-dir .",
                          folder, Program("railvault-drive")));
    EXPECT_EQ(result.status, 0) << what;
    EXPECT_THAT(result.output, HasSubstr(" Octillion\"")) << "the late game, played on: " << what;
    EXPECT_EQ(fs::symlink_status(folder + "/" + probe).type(), kind) << what;
    EXPECT_FALSE(fs::exists(parent.path + "/elsewhere")) << what;
    if (kind == fs::file_type::regular) {
      EXPECT_EQ(ReadWholeFile(folder + "/" + probe), "the player's own");
    }
  }
}

// As root it would have locked the current folder and written its log there. Given with "=", the
// name must not be taken for one that lacks its value, nor the next argument for that value.
TEST(Programs, AnEmptyDataFolderIsRefusedWithNothingWritten) {
  for (const char* program : {"railvault", "railvault-drive"}) {
    for (const char* arguments : {"--data-dir ''", "--data-dir=''", "--data-dir= --player Ada"}) {
      TemporaryFolder folder;
      const auto result = RunCommand(
          Format("cd {} && env -i {} {} </dev/null", folder.path, Program(program), arguments));
      EXPECT_EQ(result.status, 1) << program << " " << arguments;
      EXPECT_THAT(Split(Trim(result.output), '\n'),
                  testing::ElementsAre(
                      Format("{}: no data folder is named; give one with --data-dir", program)))
          << arguments;
      EXPECT_TRUE(fs::is_empty(folder.path)) << program << " " << arguments;
    }
  }
}

/// Leaves a socket at `path` once the descriptor is closed.
void MakeSocket(const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(path.size(), sizeof address.sun_path);
  path.copy(address.sun_path, path.size());
  const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_EQ(bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  close(socket);
}

/// A shell command's first step that keeps a program that goes wrong from taking all the memory.
/// The sanitizers reserve far more than any limit for themselves.
std::string MemoryLimit([[maybe_unused]] int kilobytes) {
#ifdef __SANITIZE_ADDRESS__
  return "";
#else
  return Format("ulimit -v {};", kilobytes);
#endif
}

// A pipe would keep the read waiting for a writer, or the log waiting for a reader, and a device
// would never end a read.
TEST(Programs, ASaveOrPreferencesOrLogThatIsNoPlainFileIsRefusedAtOnceAndLeftInPlace) {
  const std::string save = "saveData.dat";
  const std::string preferences = "preferences.json";
  const std::string log = "railvault.log";
  const auto pipe = [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); };
  const auto zeros = [](const std::string& path) { fs::create_symlink("/dev/zero", path); };
  struct Case {
    const std::string& name;
    std::function<void(const std::string&)> make;
    const char* complaint;
  };
  const Case cases[] = {
      {save, pipe,
       "cannot read the saved game ./saveData.dat: Not a plain file. It is left as it was."},
      {save, zeros,
       "cannot read the saved game ./saveData.dat: Not a plain file. It is left as it was."},
      {save, MakeSocket,
       "cannot read the saved game ./saveData.dat: Not a plain file. It is left as it was."},
      {preferences, pipe, "cannot read the preferences ./preferences.json: Not a plain file"},
      {log, pipe, "cannot write the log ./railvault.log: Not a plain file"},
  };
  for (const auto& [name, make, complaint] : cases) {
    TemporaryFolder folder;
    const std::string path = folder.path + "/" + name;
    make(path);
    const auto kind = fs::symlink_status(path).type();
    const auto result =
        RunCommand(Format("cd {} && {} printf 'wait 5\\n' | timeout -s KILL 60 {} --data-dir .",
                          folder.path, MemoryLimit(2'000'000), Program("railvault-drive")));
    EXPECT_EQ(result.status, 1) << complaint;
    EXPECT_THAT(result.output, HasSubstr(Format("railvault-drive: {}\n", complaint)));
    EXPECT_EQ(fs::symlink_status(path).type(), kind) << complaint;
    for (const std::string& written : {save, preferences, save + ".damaged-1"}) {
      if (written != name) {
        EXPECT_FALSE(fs::exists(folder.path + "/" + written)) << complaint;
      }
    }
  }
}

// The load gives up on a file larger than the memory left, and the game must not go on without it.
TEST(Programs, ASaveTooLargeForTheMemoryLeftIsRefusedAndLeftAsItWas) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the sanitizers allow no limit on the memory";
#endif
  TemporaryFolder folder;
  const std::string save = folder.path + "/saveData.dat";
  constexpr auto kSize = std::uintmax_t(4) << 30;
  // Holes, which take no room on the disk.
  { std::ofstream(save) << ""; }
  fs::resize_file(save, kSize);
  const auto result =
      RunCommand(Format("cd {} && {} printf 'wait 5\\n' | {} --data-dir .", folder.path,
                        MemoryLimit(1'000'000), Program("railvault-drive")));
  EXPECT_EQ(result.status, 1);
  EXPECT_THAT(result.output, HasSubstr("railvault-drive: cannot load the saved game "
                                       "./saveData.dat: Cannot allocate memory. It is left as it "
                                       "was.\n"));
  EXPECT_EQ(fs::file_size(save), kSize);
  EXPECT_FALSE(fs::exists(folder.path + "/preferences.json"));
}

/// The late game played for a moment and closed, under a limit on its memory.
struct Play {
  int status;
  /// The line in which the program says why it ended; empty when it says nothing.
  std::string complaint;
  std::string save;
};

Play PlayLateGame(const std::string& save, int kilobytes) {
  TemporaryFolder folder;
  DiskStorage disk(folder.path);
  EXPECT_TRUE(disk.Write("saveData.dat", save));
  const auto result =
      RunCommand(Format("cd {} && {} printf 'wait 5\\n' | timeout -s KILL 60 {} --data-dir .",
                        folder.path, MemoryLimit(kilobytes), Program("railvault-drive")));
  Play play{result.status, "", disk.Read("saveData.dat").value_or("")};
  for (const std::string& line : Split(result.output, '\n')) {
    if (line.starts_with("railvault-drive: ")) play.complaint = line;
  }
  return play;
}

// Over the last megabytes below the least memory in which it plays, each limit runs out in another
// place: in the load, in the play, or in the end of the program that follows. Lower still, the
// libraries that it is linked with fail before the game begins.
TEST(Programs, ShortOfMemoryTheLateGameEndsSayingWhyAndKeepsItsSave) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the sanitizers allow no limit on the memory";
#endif
  const auto settings = Settings::Load(SharedFolder() + "/assets/settings.json").values;
  const auto key = settings.at("saveKey"), iv = settings.at("saveIv");
  const std::string late = Cipher::Encrypt(
      Cipher::Kind::Aes256, ReadWholeFile(TestFile("saves/late.json")).value(), key, iv);
  // What the late game has and a new one lacks; -1 for a file that holds no game.
  const auto offices = [&](const std::string& save) {
    try {
      const Json game = Json::parse(Cipher::Decrypt(Cipher::Kind::Aes256, save, key, iv));
      return game.at("BoughtOfficesCount").get<int>();
    } catch (const std::exception&) {
      return -1;
    }
  };
  ASSERT_EQ(offices(late), 12);
  const auto plays = [&](int kilobytes) {
    const Play play = PlayLateGame(late, kilobytes);
    return play.status == 0 && play.save != late && offices(play.save) == 12;
  };

  // The least that it needs differs from one machine to another.
  int fails = 0, enough = 1 << 20;
  ASSERT_TRUE(plays(enough));
  while (enough - fails > 64) {
    const int middle = (fails + enough) / 2;
    (plays(middle) ? enough : fails) = middle;
  }
  for (int kilobytes = enough - 3072; kilobytes <= enough; kilobytes += 128) {
    const Play play = PlayLateGame(late, kilobytes);
    EXPECT_THAT(play.status, testing::AnyOf(0, 1)) << kilobytes << " KB";
    if (play.status == 1) {
      EXPECT_THAT(play.complaint,
                  testing::Not(testing::AnyOf(testing::IsEmpty(), HasSubstr("std::"),
                                              testing::ContainsRegex("N[0-9]+rv"))))
          << kilobytes << " KB";
    }
    if (play.save != late) {
      EXPECT_EQ(offices(play.save), 12) << kilobytes << " KB";
    }
  }
}

/// Gives a variable of the environment back its value when it goes.
class KeptVariable {
 public:
  explicit KeptVariable(const char* name) : name_(name) {
    if (const char* value = std::getenv(name)) value_ = value;
  }
  ~KeptVariable() { value_ ? setenv(name_, value_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> value_;
};

// As the player's name is.
TEST(Programs, WithoutHomeTheDataFolderIsFoundInTheAccountsHome) {
  const KeptVariable home("HOME");
  const KeptVariable dataHome("XDG_DATA_HOME");
  const passwd* account = getpwuid(getuid());
  ASSERT_TRUE(account);
  unsetenv("XDG_DATA_HOME");
  for (const bool unset : {true, false}) {
    unset ? unsetenv("HOME") : setenv("HOME", "", 1);
    char name[] = "railvault";
    char* arguments[] = {name, nullptr};
    EXPECT_EQ(Options::Parse(1, arguments, Options::Program::Game).dataDir,
              std::string(account->pw_dir) + "/.local/share/railvault")
        << (unset ? "unset" : "empty");
  }
}

}  // namespace
}  // namespace rv
