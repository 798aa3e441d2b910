/*
 * Plays the cloud save through sign-in, upload and download on several devices that share one
 * services file, so that a device can meet the copy another has left. The fixture's helpers are
 * steps to be taken in order: start a device from a save, sign in, save a balance, upload.
 * Balances such as 111 and 222 are marks that tell which copy survived. Failures in the middle of
 * a sign-in are timed by the seconds waited before the services file is locked.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "core/gamemanager.h"
#include "core/store.h"
#include "persistence/SaveGameData.h"
#include "platform/base/Strings.h"
#include "platform/services/Database.h"
#include "platform/widgets/Label.h"
#include "services/OnlineServicesScript.h"
#include "support/Saves.h"
#include "ui/UIManager.h"

namespace rv {
namespace {

class Cloud : public testing::Test {
 protected:
  void StartOn(const std::string& device, const std::string& save) {
    game.SwitchDevice(device);
    game.LaunchFrom(save);
    game.Wait(0.5);
  }
  void BeginSignIn() { game.Do("tap MenuButton\ntap SignInButton"); }
  void SignIn() {
    BeginSignIn();
    game.Wait(2);
  }
  static void SaveWith(double balance) {
    gamemanager::currentBalance = balance;
    SaveGameData::Save();
  }
  void Upload() {
    gamemanager::autoSaveCloud();
    game.Wait(1);
  }
  /// The balance of the cloud copy, as a new device is offered it.
  std::string OfferedBalance() {
    // This moves the game to the device "new" and leaves it there, so a test that goes on
    // afterwards must switch back first.
    StartOn("new", "fresh");
    SignIn();
    return game.Read("CloudGame/Balance");
  }

  TestGame game;
};

// Compares the sizes of the saved arrays, since anything left over from the second game would make
// one longer. The last upload shows that saving to the cloud still works after the adoption.
TEST_F(Cloud, AnAdoptedCopyIsWhatAFreshStartFromItWouldBe) {
  StartOn("first", "late");
  SignIn();
  const Json uploaded = SaveNow(game);
  Upload();

  // This game holds cars, goods and energy of its own, none of which may be left.
  StartOn("second", "middle");
  SignIn();
  game.Do("pause\nresume\ntap YesBtn\nwait 1");
  const Json adopted = SaveNow(game);
  for (const auto& [key, value] : uploaded.items()) {
    if (value.is_array()) {
      EXPECT_EQ(adopted.at(key).size(), value.size()) << key;
    }
  }
  EXPECT_EQ(adopted.at("BoughtOfficesCount"), 12);
  EXPECT_EQ(adopted.at("HasSignedIn"), true);
  EXPECT_FALSE(gamemanager::ProcessorsStopped);
  Upload();
  EXPECT_EQ(gamemanager::onlineServicesScriptObj->logTxt->text, "Save Done");
}

// The loop ends on "first", which uploads 111. The second device's clock is then an hour behind,
// so its 222 loses though uploaded later. Moving that clock on by 7200 s puts it an hour ahead,
// and 333 wins.
TEST_F(Cloud, TheLaterOfTwoConflictingCopiesWinsWhicheverWasUploadedLast) {
  for (const char* device : {"second", "first"}) {
    StartOn(device, "middle");
    SignIn();
  }
  SaveWith(111);
  Upload();
  game.SwitchDevice("second");
  game.Relaunch(-3600);
  game.Wait(2);
  SaveWith(222);
  Upload();
  EXPECT_EQ(OfferedBalance(), "$111.00");

  game.SwitchDevice("second");
  game.Relaunch(7200);
  game.Wait(2);
  SaveWith(333);
  Upload();
  EXPECT_EQ(OfferedBalance(), "$333.00");
}

TEST_F(Cloud, ADamagedCopyLosesAConflictAndIsNeverOffered) {
  StartOn("first", "middle");
  SignIn();
  SaveWith(111);
  Upload();
  // Gives every stored copy an unreadable rival under another device's name, so that the next
  // sign-in finds a conflict.
  Database(game.servicesFile)
      .Run(
          "INSERT INTO saves (player, name, device, bytes) SELECT player, name, 'x', 'junk' FROM "
          "saves");
  EXPECT_EQ(OfferedBalance(), "$111.00");

  // Now no readable copy is left, so the third device must report it and keep its own fresh
  // balance of 1000.
  Database(game.servicesFile).Run("UPDATE saves SET bytes = 'junk'");
  StartOn("third", "fresh");
  SignIn();
  EXPECT_EQ(game.Read("NoticeDetail"), "cloud Data is null in compare method");
  EXPECT_EQ(gamemanager::currentBalance, 1000);
}

// Both devices start from the same save and differ only in cash, 111 against 1e12. Cash alone
// therefore does not make a copy worth offering, and the local file keeps its own balance.
TEST_F(Cloud, ACopyOfEqualValueIsNotOffered) {
  StartOn("first", "middle");
  SignIn();
  SaveWith(111);
  Upload();
  StartOn("second", "middle");
  SignIn();
  EXPECT_EQ(game.Read("NoticeDetail"), "The cloud data balance is: 111");
  EXPECT_EQ(SaveFileOf(game).at("CurrentBalance"), 1e12);
}

TEST_F(Cloud, ACopyThatIsFurtherOnIsOfferedThoughNoScreenWorkedOutItsValue) {
  const std::pair<const char*, Action> leads[] = {
      {"levels", [] { gamemanager::storeList.front()->storeCount += 10; }},
      {"share sale", [] {
         gamemanager::CustomLoad(1e15);
         gamemanager::ProcessShareholders();
       }}};
  for (const auto& [name, lead] : leads) {
    // A player of its own for each case keeps the copy uploaded in the first from being met in the
    // second.
    game.player = name;
    StartOn("first", "middle");
    SignIn();
    // The lead must come from levels or shares, because the balance is set to 111 right after it.
    lead();
    SaveWith(111);
    Upload();
    StartOn("second", "middle");
    SignIn();
    EXPECT_TRUE(game.finger().CanTap("YesBtn")) << name;
  }
}

TEST_F(Cloud, NothingReplacesACopyThatThePlayerHasNotBeenAskedAbout) {
  StartOn("first", "middle");
  SignIn();
  SaveWith(111);
  Upload();

  // The player quits while the question stands.
  StartOn("second", "fresh");
  SignIn();
  // Relaunching leaves the question unanswered, so the upload that follows must not overwrite the
  // 111 with the fresh game.
  game.Relaunch();
  game.Wait(2);
  Upload();
  ASSERT_EQ(OfferedBalance(), "$111.00");

  // The sign-in works, but the download fails.
  StartOn("third", "fresh");
  BeginSignIn();
  game.Wait(0.35);
  {
    // The lock is taken 0.35 s into the sign-in, late enough for the player to be accepted but
    // before the copy is read. The block ends the lock, so the upload after it is held back by the
    // missing answer and not by a locked file.
    Database other(game.servicesFile);
    other.Run("BEGIN EXCLUSIVE");
    game.Wait(2);
  }
  SaveWith(222);
  Upload();
  EXPECT_THAT(game.Read("NoticeDetail"), testing::HasSubstr("Sign in again"));
  EXPECT_EQ(OfferedBalance(), "$111.00");
}

// After 27 s the sign-in reminder would be due, yet the question about energy must still be the
// one showing.
TEST_F(Cloud, TheSignInPromptLeavesAnOpenQuestionAlone) {
  StartOn("first", "middle");
  game.Do("tap BuyStationButton\nwait 27\nexpect ReminderText 100 energy\ntap ReminderCloseButton");
  EXPECT_EQ(UIManager::CurrentState, UIManager::State::Main);
}

TEST_F(Cloud, TheSignInQuestionWaitsUntilNothingElseIsShowing) {
  const struct {
    const char* what;
    const char* save;
    double away;
    const char* open;
    const char* close;
  } cases[] = {
      {"the welcome-back screen", "late", 600, "", "tap ContinueButton"},
      {"the company screen that the office notice opens", "level_limit", 0,
       "tap StationSelectorBtn\nwait 0.5\ntap DepartButton\nwait 3\ntap \"Zeradu Rodo/BuyButton\""
       "\nwait 0.5\ntap ReminderMainButton",
       "tap CloseButton"},
      {"the options", "fresh", 0, "tap MenuButton", "tap CloseButton"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    game.LaunchFrom(c.save, c.away);
    // The 30 s run past the time at which the reminder comes up on the main view. It must stay
    // away while the other screen is open, then appear within 0.1 s of its closing.
    game.Do(Format("wait 4\n{}\nwait 30", c.open));
    EXPECT_FALSE(game.finger().Sees("ReminderPopup"));
    game.Do(Format("{}\nwait 0.1\nexpect ReminderText \"please sign in\"", c.close));
  }
}

TEST_F(Cloud, AnUploadThatOverlapsADownloadLeavesTheCopyToBeCompared) {
  StartOn("first", "middle");
  SignIn();
  SaveWith(111);
  Upload();
  StartOn("second", "fresh");
  SaveWith(222);
  BeginSignIn();
  game.Wait(0.3);
  // Saves 0.3 s after the sign-in is pressed, before the download has been compared. Had this
  // upload gone through, the 222 would have replaced the 111 that both checks expect.
  gamemanager::onlineServicesScriptObj->SaveData();
  game.Wait(2);
  EXPECT_EQ(game.Read("CloudGame/Balance"), "$111.00");
  EXPECT_EQ(OfferedBalance(), "$111.00");
}

TEST_F(Cloud, EveryErrorIsToldAndLeadsBackToTheTrain) {
  StartOn("first", "fresh");
  // The file is locked after one answer more each time: at the sign-in, the opening, the reading.
  const std::pair<double, const char*> cases[] = {{0, "Sign In Failed"},
                                                  {0.35, "Error Opening Cloud Save: TimeoutError"},
                                                  {0.6, "Error Loading: TimeoutError"}};
  for (const auto& [seconds, status] : cases) {
    BeginSignIn();
    game.Wait(seconds);
    // Declared inside the loop, so that its lock is gone before the next sign-in begins.
    Database other(game.servicesFile);
    other.Run("BEGIN EXCLUSIVE");
    game.Wait(2);
    EXPECT_EQ(game.Read("NoticeDetail"), status);
    EXPECT_EQ(UIManager::CurrentState, UIManager::State::Main);
  }
  // The temporary stream closes at the end of the statement, so the upload finds a file that is no
  // database at all, which gives a different error from a locked one.
  std::ofstream(game.servicesFile) << std::string(4096, 'x');
  Upload();
  EXPECT_EQ(game.Read("NoticeDetail"), "Error Opening Cloud Save: InternalError");
}

// 1e30 does not fit a signed 64-bit integer, whose largest value is about 9.22e18, so the score
// must be capped there and not wrap round.
TEST_F(Cloud, TheScoreStopsAtTheLargestValue) {
  StartOn("first", "fresh");
  SignIn();
  gamemanager::CompanyValue = 1e30;
  game.Do("tap StockButton\ntap StockButton\ntap CompanyButton\nwait 0.5\ntap RanksTab\nwait 1");
  EXPECT_EQ(game.Read("Rank_Ada/Value"), "$9.22 Quintillion");
}

TEST_F(Cloud, OnlyAPlayerWhoHasNotSignedInIsAskedTo) {
  StartOn("first", "fresh");
  game.Do("wait 27\ntap ReminderMainButton\ntap SignInButton\nwait 2");
  game.Relaunch();
  game.Do("wait 27\ntap MenuButton");
  EXPECT_FALSE(game.finger().CanTap("SignInButton"));
}

}  // namespace
}  // namespace rv
