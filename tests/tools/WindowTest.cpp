// The real program in a real window on a virtual display. Nothing here depends on how fast the
// machine is: every step is repeated until it has had its effect.

#include <gmock/gmock.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/base/Strings.h"
#include "support/Paths.h"
#include "support/TestGame.h"

// Last, since its macros take common words.
#include <X11/Xlib.h>

namespace rv {
namespace {

namespace fs = std::filesystem;

class Process {
 public:
  explicit Process(const std::string& command) : id_(fork()) {
    if (id_ != 0) return;
    // As from a desktop, whatever the tests were started under.
    for (const int signal : {SIGHUP, SIGINT, SIGTERM}) std::signal(signal, SIG_DFL);
    _exit(execlp("sh", "sh", "-c", ("exec " + command).c_str(), nullptr));
  }
  ~Process() {
    if (id_ > 0) Signal(SIGTERM), Finish();
  }

  void Signal(int signal) const { kill(id_, signal); }
  bool Running() {
    if (id_ > 0 && waitpid(id_, &status_, WNOHANG) == id_) id_ = 0;
    return id_ > 0;
  }
  /// Waits for its end; 0 when it ended well.
  int Finish() {
    if (id_ > 0) waitpid(std::exchange(id_, 0), &status_, 0);
    return status_;
  }

 private:
  pid_t id_;
  int status_ = -1;
};

bool Eventually(const std::function<bool()>& done) {
  for (int attempt = 0; attempt < 1500; ++attempt) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

/// Deletes a folder that the game may be writing into while it goes.
bool DeletedWhole(const std::string& folder) {
  return Eventually([&] {
    std::error_code notEmpty;
    fs::remove_all(folder, notEmpty);
    return !notEmpty;
  });
}

/// The places of the tutorial's first controls in a window of 540 by 960.
std::vector<Vec2> FirstSteps() {
  TestGame game;
  game.Launch();
  std::vector<Vec2> spots;
  for (const std::string name : {"OkBtn", "StationSelectorBtn", "DepartButton"}) {
    for (int turn = 0; turn < 100 && !game.finger().CanTap(name); ++turn) {
      for (const Vec2 spot : spots) game.finger().TapAt(spot);
      game.Wait(1);
    }
    for (const auto& seen : game.finger().Controls()) {
      if (seen.path.ends_with(name)) spots.push_back(seen.spot.value());
    }
  }
  return spots;
}

class WindowTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Eventually([this] { return Text("display").ends_with('\n'); }));
    display = ":" + std::string(Trim(Text("display")));
  }

  std::string Text(const std::string& file) const {
    return ReadWholeFile(folder.path + "/" + file).value_or("");
  }
  std::string OnDisplay(const std::string& command) const {
    return Format("env DISPLAY={} {}", display, command);
  }
  std::string Game(const std::string& dataDir = "") const {
    return OnDisplay(Format("{} --data-dir {} --size 540x960", Program("railvault"),
                            dataDir.empty() ? folder.path : dataDir));
  }

  /// The game's windows, one a line. A message box's title is of a type that xdotool does not
  /// search, though it reads it.
  std::string Windows() const {
    return RunCommand(
               Format("export DISPLAY={}; for window in $(xdotool search --class '.*'); do "
                      "[ \"$(xdotool getwindowname $window)\" = Railvault ] && echo $window; "
                      "done; true",
                      display))
        .output;
  }

  /// As a window manager does for a click on the close box. A window that is gone by then is
  /// passed over.
  void CloseWindow() const {
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    Display* server = XOpenDisplay(display.c_str());
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = std::stoul(Windows());
    event.xclient.message_type = XInternAtom(server, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(server, "WM_DELETE_WINDOW", False));
    XSendEvent(server, event.xclient.window, False, NoEventMask, &event);
    XCloseDisplay(server);
  }

  TemporaryFolder folder;
  Process server{
      Format("Xvfb -displayfd 1 -noreset -screen 0 540x960x24 >{}/display", folder.path)};
  std::string display;
};

TEST_F(WindowTest, ProgressMadeByClickingIsThereAtTheNextStart) {
  std::string clicks = "xdotool";
  for (const Vec2 spot : FirstSteps())
    clicks += Format(" mousemove {:.0f} {:.0f} click 1 sleep 0.1", spot.x, spot.y);
  Process game(Game());
  ASSERT_TRUE(Eventually([&] {
    RunCommand(OnDisplay(clicks));
    return Contains(Text("railvault.log"), "Station Selected :  Barcelona");
  }));
  CloseWindow();
  EXPECT_EQ(game.Finish(), 0);

  const auto next = RunCommand(Format("printf 'wait 4\\ndump\\n' | {} --data-dir {}",
                                      Program("railvault-drive"), folder.path));
  EXPECT_THAT(next.output, testing::HasSubstr("To Barcelona"));
}

TEST_F(WindowTest, ASignalQuitsAsAPlayerDoes) {
  const std::string save = folder.path + "/saveData.dat";
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    Process game(Game());
    ASSERT_TRUE(Eventually([&] { return unlink(save.c_str()) == 0; }));
    game.Signal(signal);
    EXPECT_EQ(game.Finish(), 0) << signal;
    EXPECT_EQ(unlink(save.c_str()), 0) << "it saved on its way out";
  }
}

/// Once the game has saved, puts a folder in the save file's place, which no file can replace.
void MakeSavesFail(const std::string& save) {
  ASSERT_TRUE(Eventually([&] { return access(save.c_str(), F_OK) == 0; }));
  // A save may come between the two steps.
  ASSERT_TRUE(Eventually([&] {
    unlink(save.c_str());
    return mkdir(save.c_str(), 0700) == 0;
  }));
}

TEST_F(WindowTest, ASaveThatFailsAtACloseKeepsTheWindowUntilASecondClose) {
  const std::string save = folder.path + "/saveData.dat";
  Process game(Game());
  MakeSavesFail(save);
  CloseWindow();
  ASSERT_TRUE(
      Eventually([&] { return Contains(Text("railvault.log"), "The game was not saved"); }));
  std::this_thread::sleep_for(std::chrono::seconds(1));
  EXPECT_TRUE(game.Running()) << "it left without a word";
  CloseWindow();
  EXPECT_EQ(game.Finish(), 0);
}

TEST_F(WindowTest, LosingTheDisplayQuitsAsAPlayerDoes) {
  const std::string save = folder.path + "/saveData.dat";
  Process game(Game());
  ASSERT_TRUE(Eventually([&] { return unlink(save.c_str()) == 0; }));
  // A save in the same frame as the one just removed would find nothing new to write.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  server.Signal(SIGKILL);
  server.Finish();
  EXPECT_EQ(game.Finish(), 0);
  EXPECT_EQ(unlink(save.c_str()), 0) << "it saved on its way out";
}

// Nobody may be there to close the game a second time, a service stop least of all, so it must
// not wait for that.
TEST_F(WindowTest, ASignalOrALostDisplayEndsTheGameEvenWhenItsSaveFails) {
  const std::string save = folder.path + "/saveData.dat";
  constexpr int kDisplayLost = 0;
  for (const int end : {SIGHUP, SIGTERM, SIGINT, kDisplayLost}) {
    // The file must be this game's save, not one that it is still to load.
    unlink(save.c_str());
    Process game(Game());
    MakeSavesFail(save);
    if (end == kDisplayLost) {
      server.Signal(SIGKILL);
      server.Finish();
    } else {
      game.Signal(end);
    }
    EXPECT_TRUE(Eventually([&] { return !game.Running(); })) << end;
    EXPECT_THAT(Text("railvault.log"), testing::HasSubstr("The game was not saved"));
    ASSERT_EQ(rmdir(save.c_str()), 0);
  }
}

TEST_F(WindowTest, OneDataFolderServesOneGameAtATime) {
  const std::string save = folder.path + "/saveData.dat";
  Process first(Game());
  ASSERT_TRUE(Eventually([&] { return unlink(save.c_str()) == 0; }));
  // With no display, so that no message box waits for a click.
  const std::string second =
      Format("env -u DISPLAY {} --data-dir {}", Program("railvault"), folder.path);
  // Whatever becomes of the files in the folder.
  const std::string lockFile = folder.path + "/railvault.lock";
  for (const bool replaced : {false, true}) {
    unlink(lockFile.c_str());
    if (replaced) std::ofstream(lockFile) << "another file";
    const auto refused = RunCommand(second);
    EXPECT_EQ(refused.status, 1) << replaced;
    EXPECT_THAT(Split(Trim(refused.output), '\n'),
                testing::ElementsAre(testing::HasSubstr("already running on the data folder")));
  }

  // A game that dies leaves the folder free.
  first.Signal(SIGKILL);
  first.Finish();
  Process next(Game());
  EXPECT_TRUE(Eventually([&] { return unlink(save.c_str()) == 0; }));
}

// The quit's save makes the folder again, and the lines that follow it must land there too.
TEST_F(WindowTest, ADataFolderDeletedJustBeforeACloseKeepsTheLastLinesOfTheLog) {
  const std::string data = folder.path + "/data";
  Process game(Game(data));
  ASSERT_TRUE(Eventually([&] { return fs::exists(data + "/saveData.dat"); }));
  ASSERT_TRUE(DeletedWhole(data));
  CloseWindow();
  EXPECT_EQ(game.Finish(), 0);
  EXPECT_TRUE(fs::exists(data + "/saveData.dat"));
  EXPECT_THAT(ReadWholeFile(data + "/railvault.log").value_or(""),
              testing::HasSubstr("On Application Quit"));
}

// The lock, the preferences and the log went with the folder.
TEST_F(WindowTest, ADataFolderDeletedWhileTheGameRunsIsMadeAgainWhole) {
  const std::string data = folder.path + "/data";
  Process game(Game(data));
  ASSERT_TRUE(Eventually([&] { return fs::exists(data + "/saveData.dat"); }));
  // A save may come while the folder is being deleted.
  ASSERT_TRUE(DeletedWhole(data));
  ASSERT_TRUE(Eventually([&] { return fs::exists(data + "/saveData.dat"); }));
  // At the end of the frame that saved.
  EXPECT_TRUE(Eventually([&] { return fs::exists(data + "/preferences.json"); }));
  CloseWindow();
  EXPECT_EQ(game.Finish(), 0);
  EXPECT_THAT(ReadWholeFile(data + "/railvault.log").value_or(""),
              testing::HasSubstr("On Application Quit"));
}

// A folder stands for a file that the player's account may not read.
TEST_F(WindowTest, ASaveThatCannotBeReadIsLeftAsItWasAndTheGameEndsSayingWhy) {
  const std::string save = folder.path + "/saveData.dat";
  ASSERT_EQ(mkdir(save.c_str(), 0700), 0);
  Process game(Format("{} 2>{}/complaint", Game(), folder.path));
  ASSERT_TRUE(Eventually([&] { return Contains(Text("complaint"), "cannot read"); }));
  // The game's window is gone by now, or on its way, and the message box comes.
  EXPECT_TRUE(Eventually([&] {
    if (!Windows().empty()) CloseWindow();
    return !game.Running();
  }));
  EXPECT_NE(game.Finish(), 0);
  EXPECT_THAT(Text("complaint"), testing::HasSubstr(save + ": Is a directory"));
  EXPECT_TRUE(fs::is_directory(save));
  EXPECT_FALSE(fs::exists(save + ".damaged-1"));
  EXPECT_FALSE(fs::exists(folder.path + "/preferences.json"));
}

// Read, the pipe would keep the title on screen for good.
TEST_F(WindowTest, ASaveThatIsAPipeIsRefusedAtOnceAndWhateverEndsTheGameEndsItsMessageBoxToo) {
  const std::string save = folder.path + "/saveData.dat";
  ASSERT_EQ(mkfifo(save.c_str(), 0600), 0);
  // The box may be shown by a process of its own. A start may fail once the window has run, or
  // before there is one.
  const std::pair<std::string, int> cases[] = {
      {"", SIGTERM},
      {"", SIGHUP},
      {"", SIGINT},
      {"", SIGKILL},
      {"/dev/null/data", SIGTERM},
      {"/dev/null/data", SIGKILL},
  };
  for (const auto& [dataDir, signal] : cases) {
    unlink((folder.path + "/complaint").c_str());
    Process game(Format("{} 2>{}/complaint", Game(dataDir), folder.path));
    // The game's window is gone before the line is written.
    ASSERT_TRUE(Eventually([&] { return !Text("complaint").empty() && !Windows().empty(); }));
    if (dataDir.empty()) {
      EXPECT_THAT(Text("complaint"), testing::HasSubstr(save + ": Not a plain file."));
    }
    game.Signal(signal);
    EXPECT_TRUE(Eventually([&] { return !game.Running() && Windows().empty(); }))
        << dataDir << " " << signal;
  }
  EXPECT_EQ(fs::symlink_status(save).type(), fs::file_type::fifo);
  EXPECT_FALSE(fs::exists(folder.path + "/preferences.json"));
}

TEST_F(WindowTest, AGameThatCannotStartSaysWhyInAMessageBoxToo) {
  Process game(OnDisplay(
      Format("{} --data-dir /dev/null/data 2>{}/complaint", Program("railvault"), folder.path)));
  ASSERT_TRUE(Eventually([&] { return !Windows().empty(); }));
  CloseWindow();
  EXPECT_NE(game.Finish(), 0);
  EXPECT_THAT(Text("complaint"), testing::HasSubstr("cannot write to the data folder"));
}

}  // namespace
}  // namespace rv
