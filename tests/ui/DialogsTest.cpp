/*
 * Drives the reminder popup, the rotating tips, the help panel and the menu's save, reset, sign-in
 * and terms buttons through a running test game. The fixture launches the game past the tutorial,
 * then the tests tap controls by name, let game time pass with waits and read back what is on the
 * screen. Some steps go straight to the managers or to the static figures of gamemanager, which
 * are shared by the whole game, and the tap or relaunch that follows shows their effect.
 */
#include <gmock/gmock.h>

#include "core/gamemanager.h"
#include "platform/base/Strings.h"
#include "platform/widgets/Image.h"
#include "scenes/Game.h"
#include "scenes/kit/Theme.h"
#include "support/TestGame.h"
#include "ui/HelpPanel.h"
#include "ui/ReminderManager.h"
#include "ui/TipRotator.h"

namespace rv {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

class DialogsTest : public testing::Test {
 protected:
  void SetUp() override { game.LaunchPastTutorial(); }
  static ReminderManager& reminder() { return *ReminderManager::instance; }
  bool Sees(const std::string& target) { return game.finger().Sees(target); }
  // The action appends its letter to the fixture's string, so one comparison shows both which
  // actions ran and in what order. It captures the fixture, so it must not run after the test has
  // ended.
  Action Note(char letter) {
    return [this, letter] { notes += letter; };
  }

  TestGame game;
  std::string notes;
};

TEST_F(DialogsTest, AReminderRunsOnlyItsOwnActionsInOrder) {
  // This reminder is replaced before it is answered, so neither x nor y may ever reach the notes.
  reminder().OpenReminder(ReminderType::buyStation, "Old", "Go", "Stay", 600, 300, {Note('x')},
                          Note('y'));
  reminder().OpenReminder(ReminderType::buyStation, "New", "Go", "Stay", 600, 300,
                          {Note('a'), Note('b')}, Note('c'));
  EXPECT_FALSE(game.finger().CanTap("MenuButton"));
  // The main button runs a and b but leaves the popup open, and closing it then adds c.
  game.Do("tap ReminderMainButton\nexpect ReminderText New\ntap ReminderCloseButton");
  EXPECT_EQ(notes, "abc");
  EXPECT_FALSE(Sees("ReminderPopup"));

  // With an empty action list there is no main button, the other one reads Close, and the z action
  // is not run by it.
  reminder().OpenReminder(ReminderType::inventoryFull, "Full", "Go", 600, 300, {}, Note('z'));
  EXPECT_FALSE(Sees("ReminderMainButton"));
  game.Do("expect ReminderCloseButtonText Close\ntap ReminderCloseButton");
  EXPECT_EQ(notes, "abc");
}

TEST_F(DialogsTest, OnlyTheOfficeReminderClosesByItself) {
  reminder().OpenReminder(ReminderType::notEnoughOffice, "Office", "Go", 600, 300);
  // The two waits sit either side of five seconds: still open at 4.9, gone at 5.1.
  game.Wait(4.9);
  EXPECT_TRUE(Sees("ReminderPopup"));
  game.Wait(0.2);
  EXPECT_FALSE(Sees("ReminderPopup"));

  reminder().OpenReminder(ReminderType::notEnoughOffice, "Office", "Go", 600, 300);
  game.Wait(3);
  // The second reminder replaces the first after three seconds. A countdown left over from the
  // first would close it two seconds later, well within the six waited here.
  reminder().OpenReminder(ReminderType::noTickets, "Tickets", "Go", 600, 300);
  game.Wait(6);
  EXPECT_TRUE(Sees("ReminderPopup"));
}

TEST_F(DialogsTest, AReminderGrowsToFitItsMessage) {
  std::string message;
  // Eight characters a hundred times make 800, far more than a short question in the 575 by 300
  // asked for.
  for (int i = 0; i < 100; ++i) message += "freight ";
  reminder().OpenReminder(ReminderType::noTickets, message, "", 575, 300);
  EXPECT_THAT(game.Overflowing(), IsEmpty());
  EXPECT_TRUE(game.finger().CanTap("ReminderCloseButton"));
}

TEST_F(DialogsTest, TipsFollowOneAnotherAndEachShowsOnce) {
  game.Do("wait 0.3\nexpect TipText Buy");
  TipRotator::instance->DisplayTip("purchasemore");
  // Asking again for a tip must not give it another turn. The waits add up to 27.7 seconds when
  // the line is last seen and 28.7 when it must be gone.
  TipRotator::instance->DisplayTip("buy");
  game.Do("wait 7.9\nexpect TipText Continue\nwait 0.5\nexpect TipText Managers\nwait 19");
  EXPECT_TRUE(Sees("TipLine"));
  game.Wait(1);
  EXPECT_FALSE(Sees("TipLine"));

  gamemanager::currentBalance += 1;
  game.Relaunch();
  game.Wait(0.3);
  EXPECT_FALSE(Sees("TipLine"));
}

TEST_F(DialogsTest, HelpRevealsEveryPointOfEveryPageAndThenCloses) {
  game.Do("tap MenuButton\ntap HelpButton");
  const std::size_t pages = gamemanager::instance->Owner().Get<HelpPanel>()->pages.size();
  for (std::size_t page = 1; page <= pages; ++page) {
    for (int shown = 1; shown <= 3; ++shown) {
      for (int point = 1; point <= 3; ++point) {
        // Each tap reveals one more point: after one tap on a page, points 1 and 2 show and 3 does
        // not. The third tap turns the page, or closes the panel on the last one.
        EXPECT_EQ(Sees(Format("HelpPage{}/Point{}", page, point)), point <= shown);
      }
      EXPECT_THAT(game.Overflowing(), IsEmpty());
      game.Tap("NextButton");
    }
  }
  EXPECT_FALSE(Sees("HelpPanel"));
  game.Tap("HelpButton");
  EXPECT_TRUE(Sees("HelpPage1/Point1"));
  EXPECT_FALSE(Sees("HelpPage1/Point2"));
}

TEST_F(DialogsTest, TheSaveOptionTellsWhetherItWorked) {
  game.Do("tap MenuButton\ntap SaveButton\nexpect SaveButtonNote \"is saved\"");
  EXPECT_TRUE(game.storage->Exists("saveData.dat"));
  // A storage that refuses writes makes the save fail, and the note has to say so.
  game.storage->readOnly = true;
  gamemanager::currentBalance += 1;
  game.Tap("SaveButton");
  EXPECT_THAT(game.Read("SaveButtonNote"), HasSubstr("could not"));
}

TEST_F(DialogsTest, ResetAsksFirst) {
  gamemanager::currentBalance = 5e6;
  game.Do("tap MenuButton\ntap ResetButton\ntap ReminderCloseButton");
  EXPECT_EQ(gamemanager::currentBalance, 5e6);
  game.Do("tap ResetButton\ntap ReminderMainButton");
  EXPECT_EQ(gamemanager::currentBalance, gamemanager::startingBalance);
  // Unlike a brand new game, which begins with its controls locked, a reset leaves the station
  // selector usable.
  EXPECT_TRUE(game.finger().CanTap("StationSelectorBtn"));
}

TEST_F(DialogsTest, AResetIsNotTheButtonOffered) {
  const auto top = [](const Button& button) { return button.Owner().Get<Plate>()->top; };
  game.Do("tap MenuButton\ntap ResetButton\nwait 0.1");
  EXPECT_EQ(top(*reminder().CloseBtn), theme::kBrassFinish.top);
  EXPECT_EQ(top(*reminder().MainActionBtn), theme::kRedFinish.top);
  game.Do("tap ReminderCloseButton");
  // Both reminders use the same two buttons, so an ordinary one has to undo the finishes that the
  // reset gave them.
  reminder().OpenReminder(ReminderType::buyStation, "Buy?", "Yes", "No", 600, 300, {});
  game.Wait(0.1);
  EXPECT_EQ(top(*reminder().CloseBtn), theme::kSteelFinish.top);
  EXPECT_EQ(top(*reminder().MainActionBtn), theme::kBrassFinish.top);
}

TEST_F(DialogsTest, SignInOpensEvenOverAnotherScreen) {
  game.Do("tap FleetButton\ntap MenuButton\ntap SignInButton");
  EXPECT_EQ(ScreenStateName(), "SignIn");
}

TEST_F(DialogsTest, TheTermsAreOfferedOnlyWithAnAddress) {
  game.Tap("MenuButton");
  EXPECT_FALSE(Sees("TermsButton"));
  std::string opened;
  game.host.settings.values["termsUrl"] = "https://example.com/terms";
  // The hook writes to a local string by reference, so the tap that calls it has to come before
  // the test returns.
  game.host.browser = [&opened](const std::string& address) { opened = address; };
  game.Relaunch();
  game.Do("tap MenuButton\ntap TermsButton");
  EXPECT_EQ(opened, "https://example.com/terms");
}

}  // namespace
}  // namespace rv
