/*
 * Plays the tutorial as an obedient player would and checks its locks, arrows, texts and saves on
 * the way. Follow makes one move, FollowUntil repeats it until a condition holds, and FollowTo and
 * Finish are built on that, so a tutorial that gets stuck ends the test with the moment where it
 * stopped. Restart saves, kills and relaunches the game to test resuming. ArrowPixels compares two
 * drawn frames to find where an arrow really lies.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/UIStore.h"
#include "core/gamemanager.h"
#include "core/store.h"
#include "journey/CalculationScript.h"
#include "persistence/SaveGameData.h"
#include "platform/base/Random.h"
#include "platform/base/Strings.h"
#include "platform/drawing/ImageSurface.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Layout.h"
#include "support/TestGame.h"
#include "ui/TutorialManager.h"
#include "ui/UIManager.h"

namespace rv {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Looks the manager up at each call, so no test holds on to one across a restart.
TutorialManager& Tutorial() { return *gamemanager::tutorialManagerObj; }

/// The moments of the tutorial that differ in what a save holds or in what is on the screen.
std::string Moment() {
  return Format("phase {}, line {}, {}, {}", Tutorial().TutorialPhaseIndex,
                Tutorial().TutorialMessageIndex, Tutorial().PhaseHasEnded ? "done" : "waiting",
                UIManager::StateName(UIManager::CurrentState));
}

/// The pixels that an arrow adds to the frame: the frame drawn with it and without it.
class ArrowPixels {
 public:
  // The arrow must be active on entry, and it is active again afterwards. No game time passes
  // between the two draws, so nothing but the arrow should differ.
  ArrowPixels(TestGame& game, Object& arrow) {
    const auto frame = [&game]() -> const Bitmap& {
      game.engine().Draw();
      return dynamic_cast<ImageSurface&>(*game.host.surface).Frame();
    };
    // This frame is copied because frame() returns a reference. If both names stood for one
    // bitmap, every pixel would match and no arrow would be found.
    const Bitmap with = frame();
    arrow.SetActive(false);
    const Bitmap& without = frame();
    arrow.SetActive(true);
    width_ = with.width;
    for (std::size_t i = 0; i < with.pixels.size(); ++i) {
      drawn_.push_back(with.pixels[i] != without.pixels[i]);
    }
  }

  // Counts arrow pixels inside the rectangle. Edges are rounded and the right and bottom ones left
  // out: from x 10.4 to 12.6 it takes columns 10, 11 and 12. Parts left of or above the frame, or
  // beyond its width, are skipped.
  int Within(const Rect& rect) const {
    int count = 0;
    for (int y = std::max(0, Whole(rect.y)); y < Whole(rect.Bottom()); ++y) {
      for (int x = std::max(0, Whole(rect.x)); x < std::min(width_, Whole(rect.Right())); ++x) {
        count += drawn_.at(static_cast<std::size_t>(y) * width_ + x) ? 1 : 0;
      }
    }
    return count;
  }

 private:
  static int Whole(double pixel) { return static_cast<int>(std::lround(pixel)); }

  int width_ = 0;
  std::vector<bool> drawn_;
};

class TutorialTest : public testing::Test {
 protected:
  // Reports a control that is out of reach instead of failing, so that Follow can try one target
  // after another.
  bool TryTap(const std::string& target) {
    if (!game.finger().CanTap(target)) return false;
    game.Tap(target);
    return true;
  }

  // Buys for the first car whose arrow is showing: a level if the car is unlocked, otherwise the
  // car itself. If that button cannot be tapped the answer is false, and later cars are not tried.
  bool TapCarUnderArrow() {
    for (const Ref<store>& car : gamemanager::storeList) {
      if (!car->StoreUI->TutorialArrow->Active()) continue;
      // The lesson is the subject here, not the wait for the money.
      gamemanager::currentBalance = std::max(gamemanager::currentBalance, 1e6);
      const Ref<Button> button =
          car->storeUnlocked ? car->StoreUI->BuyButton : car->StoreUI->BuyCarBtn;
      return TryTap(button->Owner().Path());
    }
    return false;
  }

  /// One move of a player who does only what the screen asks for.
  void Follow() {
    Finger& finger = game.finger();
    // The stock button opens and closes its screen, so it is tapped only while an arrow asks for
    // it. Otherwise the player would keep toggling the screen and get nowhere.
    const bool stocksWanted = finger.Sees("OpenStocksArrow") || finger.Sees("CloseStocksArrow");
    // The chain stops at the first tap that succeeds, so there is at most one tap a move.
    // Reminders and the welcome-back screen come first because they can cover the rest.
    const bool acted = TryTap("ReminderCloseButton") || TryTap("ContinueButton") ||
                       TryTap("OkBtn") || TryTap("DepartButton") || TryTap("StationSelectorBtn") ||
                       TryTap("CarTile_steel") || (stocksWanted && TryTap("StockButton")) ||
                       TapCarUnderArrow();
    if (!acted) game.Wait(0.5);
  }

  void FollowUntil(const std::function<bool()>& done) {
    for (int moves = 0; !done(); ++moves) {
      // The condition is tested before every move, so nothing is tapped if it already holds. The
      // limit turns an endless wait into an error that names the moment.
      if (moves == 400) throw std::runtime_error("stuck at " + Moment());
      Follow();
    }
  }

  void FollowTo(TutorialPhase phase, int line = 0) {
    // Phase and line must match at the same time, between two moves. A line that the tutorial has
    // already passed is not found again and ends in the stuck error.
    FollowUntil(
        [=] { return Tutorial().IsInPhase(phase) && Tutorial().TutorialMessageIndex == line; });
  }

  void Finish() {
    FollowUntil([] { return Tutorial().TutorialHasEnded; });
  }

  void Restart(double secondsAway) {
    // Saving first makes the relaunch start from exactly this moment. A failed save leaves this
    // helper but not the test that called it.
    ASSERT_TRUE(SaveGameData::Save());
    game.Kill();
    game.Relaunch(secondsAway);
  }

  TestGame game;
};

TEST_F(TutorialTest, ANewGameIsLockedUntilEachLineHasBeenTypedAndRead) {
  game.Launch();
  // The checks fall at 1.9, 2.3 and 4.3 seconds: nothing to read or tap, then a line being typed
  // without its OK button, then the whole line.
  game.Wait(1.9);
  EXPECT_FALSE(game.finger().Sees("TutorialText"));
  for (const auto& control : game.finger().Controls()) EXPECT_FALSE(control.spot) << control.path;

  game.Wait(0.4);
  EXPECT_THAT(game.Read("TutorialBoxTop/TutorialText"), StartsWith("Hello"));
  EXPECT_FALSE(game.finger().Sees("OkBtn"));
  game.Wait(2);
  EXPECT_THAT(game.Read("TutorialText"), testing::EndsWith("Sorry about that!..."));
  EXPECT_EQ(UIManager::instance->Tutorial_CharacterAvatar->PictureName(), "ManagerAvatar");

  FollowTo(TutorialPhase::SelectDestination, 2);
  EXPECT_EQ(UIManager::instance->Tutorial_CharacterAvatar->PictureName(), "PlayerAvatar");

  FollowTo(TutorialPhase::SelectDestination, 10);
  game.Wait(2);
  EXPECT_FALSE(game.finger().Sees("OkBtn"));
  for (const Ref<Object>& control : Tutorial().UIButtonsToDisable) {
    EXPECT_EQ(game.finger().CanTap(control->name), control->name == "StationSelectorBtn")
        << control->name;
  }
}

/// An arrow reaches onto its control and covers no words of the screen, nor the energy knob.
TEST_F(TutorialTest, EachArrowLiesBesideItsControlClearOfTheWordsAround) {
  const auto expectBeside = [this](const std::string& moment, Object& arrow,
                                   const std::string& control) {
    Rect target;
    for (const Seen<Control>& seen : game.finger().Controls()) {
      // The name may be the tail of a path, as with the locomotive's buy button below, since each
      // car has a button of that name.
      if (seen.path.ends_with("/" + control)) target = seen.rect;
    }
    // Half a bob apart, so that it is seen near its control and away from it.
    int reached = 0;
    for (int half = 0; half < 2; ++half, game.Wait(0.45)) {
      const ArrowPixels drawn(game, arrow);
      // The touches of both passes are added up, so the arrow may leave its control in one of
      // them. The words and the knob must stay clear in both.
      reached += drawn.Within(target);
      for (const Seen<Label>& words : game.finger().Labels()) {
        // The control's own words may be covered, and so may the tutorial box.
        if (words.path.find(control) != std::string::npos) continue;
        if (words.path.find("TutorialBox") != std::string::npos) continue;
        EXPECT_EQ(drawn.Within(words.rect), 0) << moment << ": " << words.widget->text;
      }
      // The knob has no label to look up, so its place on the canvas is turned into pixels to
      // match the frame.
      const Rect knob = game.host.view.ToPixels().Bounds(
          CanvasRect(*gamemanager::Calculations->EnergyFillSlider->handle));
      EXPECT_EQ(drawn.Within(knob), 0) << moment << ": the energy knob";
    }
    EXPECT_GT(reached, 0) << moment;
  };
  game.Launch();
  FollowTo(TutorialPhase::SelectDestination, 10);
  game.Wait(2);
  expectBeside("choosing", *Object::FindActive("DepartArrow"), "StationSelectorBtn");
  game.Tap("StationSelectorBtn");
  game.Wait(1);
  expectBeside("departing", *Object::FindActive("DepartArrow"), "DepartButton");

  FollowTo(TutorialPhase::Reach25Level);
  game.Wait(3);
  const Ref<store> locomotive = gamemanager::storeList.front();
  expectBeside("levelling", *locomotive->StoreUI->TutorialArrow, "Zeradu Rodo/BuyButton");

  FollowTo(TutorialPhase::OpenStocksPanel, 1);
  game.Wait(3);
  expectBeside("opening the stocks", *Object::FindActive("OpenStocksArrow"), "StockButton");
}

TEST_F(TutorialTest, EndsUnlockedFiftySecondsBeforeBarcelonaAndEveryLineFits) {
  game.Launch();
  FollowUntil([this] {
    // The condition runs before each move, which makes it a place to check every screen on the way
    // for overflow.
    EXPECT_THAT(game.Overflowing(), IsEmpty());
    return Tutorial().TutorialHasEnded;
  });
  EXPECT_EQ(gamemanager::Calculations->SelectedStation, "Barcelona");
  // The tolerance leaves room for Follow's half-second waits, since the end is noticed only
  // between moves.
  EXPECT_NEAR(gamemanager::Calculations->TrainTimeRemaining(), 50, 0.6);
  EXPECT_EQ(gamemanager::CountUnlockedStores(), 3);
  EXPECT_TRUE(game.finger().Sees("ContractNotify"));
  for (const char* name : {"MenuButton", "ManagersButton", "FleetButton", "CompanyButton"}) {
    EXPECT_TRUE(game.finger().CanTap(name)) << name;
  }
}

TEST_F(TutorialTest, ARestartResumesAtTheSavedLineOrAfterTheFinishedAction) {
  game.Launch();
  FollowTo(TutorialPhase::SelectDestination, 5);
  Restart(60);
  game.Wait(4);
  EXPECT_THAT(game.Read("TutorialText"), HasSubstr("accountant"));

  FollowTo(TutorialPhase::Reach25Level);
  // Stops when the action is done but the next phase has not begun. The restart must go on from
  // there and not ask for the action again.
  FollowUntil([] { return Tutorial().PhaseHasEnded; });
  Restart(60);
  game.Wait(5);
  EXPECT_FALSE(game.finger().Sees("TutorialText")) << "it waits for the welcome-back screen";
  game.Do("tap ContinueButton\nwait 2.5\nexpect TutorialText talented");

  FollowTo(TutorialPhase::CloseStocksPanel, 4);
  Restart(0);
  // The welcome-back screen may not open after no time away, so this tap is allowed to find
  // nothing.
  TryTap("ContinueButton");
  game.Do("wait 4\nexpect TutorialText Great!");
}

TEST_F(TutorialTest, CanBeFinishedAfterARestartAtEachOfItsMoments) {
  std::set<std::string> restartedAt;
  game.Launch();
  for (int moves = 0; !Tutorial().TutorialHasEnded; ++moves) {
    ASSERT_LT(moves, 3000) << "stuck at " << Moment();
    const bool atWelcome = UIManager::CurrentState == UIManager::State::LoadGame;
    // insert reports true only the first time a moment is seen, so each gets one restart and the
    // play can move on. Even moves come back at once, odd ones after an hour, and the welcome-back
    // screen is never restarted on.
    if (!atWelcome && restartedAt.insert(Moment()).second) Restart(moves % 2 == 0 ? 0 : 3600);
    Follow();
  }
  // Guards the test itself: these moments must have been among those restarted at, or the run has
  // skipped what it is meant to cover.
  EXPECT_THAT(restartedAt, testing::IsSupersetOf({"phase 0, line 10, done, Main",
                                                  "phase 4, line 1, done, Inventory",
                                                  "phase 5, line 8, done, Main"}));
  // About 50 seconds of the journey are left when the tutorial ends, so after 55 the train has
  // arrived.
  game.Wait(55);
  EXPECT_TRUE(game.finger().Sees("CollectButton"));
}

TEST_F(TutorialTest, StrayTapsAndRestartsNeverLockThePlayerOut) {
  for (int seed = 1; seed <= 4; ++seed) {
    SCOPED_TRACE(seed);
    RandomSource random(seed);
    game.Kill();
    // The files are cleared while the game is down, so every seed begins a new game and not the
    // last one's save.
    game.storage->files.clear();
    game.Launch();
    // The seed also picks where the stray taps begin: seed 1 at phase 0, seed 4 at phase 3.
    FollowTo(static_cast<TutorialPhase>(seed - 1));
    for (int round = 0; round < 25 && !Tutorial().TutorialHasEnded; ++round) {
      game.finger().Monkey(8, random);
      if (random.Int(0, 4) == 0) Restart(random.Int(0, 600));
      Follow();
    }
    // This is the real check: it throws if obedient play can no longer reach the end.
    Finish();
  }
}

TEST_F(TutorialTest, TheLevelLimitReminderDoesNotOpenTheLockedCompanyScreen) {
  game.Launch();
  FollowTo(TutorialPhase::BuyThirdCar);
  game.Wait(3);
  store& locomotive = *gamemanager::storeList.front();
  // Puts the car at its first limit by hand, so that the next purchase brings up the reminder.
  locomotive.storeCount = static_cast<int>(gamemanager::storesBuyLimit.at(0));
  locomotive.BuyStores();
  game.Tap("ReminderMainButton");
  EXPECT_EQ(UIManager::CurrentState, UIManager::State::Main);
  Finish();
}

}  // namespace
}  // namespace rv
