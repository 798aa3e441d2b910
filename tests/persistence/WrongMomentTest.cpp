// Some things take the game several frames. Each test saves at every frame of one, restarts from
// the saves that differ in what matters, and checks that the game comes to the same end.

#include <gmock/gmock.h>

#include "core/UIStore.h"
#include "core/gamemanager.h"
#include "core/store.h"
#include "fleet/CEOManager.h"
#include "fleet/FleetManager.h"
#include "fleet/FleetTrain.h"
#include "fleet/InventoryManager.h"
#include "fleet/RewardChest.h"
#include "fleet/RewardItem.h"
#include "journey/CalculationScript.h"
#include "support/Saves.h"
#include "ui/TutorialManager.h"
#include "ui/UIManager.h"

namespace rv {
namespace {

// Sixty frames make a second, so Record(0.2) saves and runs the game about 12 times.
constexpr double kFrame = 1.0 / 60;

// Gathers saves while the game runs, then launches the game again from each of them. A test must
// fill `watched` before its first Step: with nothing watched the marks stay null, equal to the
// initial ones, and no save is kept.
class WrongMoment : public testing::Test {
 protected:
  /// Runs one frame. Its save is kept when one of the members at `watched` has changed.
  void Step() {
    // The save is taken before the frame runs, so a Record never keeps the state that its own last
    // frame leaves behind.
    const Json save = SaveNow(game);
    Json marks;
    // at() throws for a path that the save lacks, so a misspelt member fails the test instead of
    // passing for one that never changes.
    for (const char* path : watched) marks.push_back(save.at(Json::json_pointer(path)));
    // Marks are compared with those of the previous step only, so a state that comes back later is
    // kept again. The first step always differs from the null marks and is kept. The marks outlive
    // a Record, so a second one does not begin by keeping an unchanged state.
    if (std::exchange(lastMarks_, marks) != marks) saves.push_back(save);
    game.Wait(kFrame);
  }
  void Record(double seconds) {
    for (double done = 0; done < seconds; done += kFrame) Step();
  }
  // The check gets a reference into `saves` while the list is being walked, so it must not call
  // Step: a save added there could move the list and leave the reference dangling.
  void FromEachSave(const std::function<void(const Json&)>& check, double secondsAway = 0) {
    for (std::size_t i = 0; i < saves.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "save " << i << " of " << saves.size());
      LaunchWith(game, saves[i], secondsAway);
      check(saves[i]);
    }
  }
  void WaitFor(const std::function<bool()>& reached, double most) {
    for (double waited = 0; !reached(); waited += 0.1) {
      // An exception ends the whole test, where a fatal assertion would only leave this helper and
      // let the test go on.
      if (waited > most) throw std::runtime_error("waited in vain");
      game.Wait(0.1);
    }
  }

  TestGame game;
  std::vector<const char*> watched;
  std::vector<Json> saves;

 private:
  Json lastMarks_;
};

TEST_F(WrongMoment, ADepartureAlwaysBecomesItsTrip) {
  game.LaunchFrom("middle");
  // The departure is tapped before recording begins, so even the first save must lead to the trip
  // and not back to a waiting train.
  game.Do("wait 1\ntap StationSelectorBtn\nwait 0.5\ntap DepartButton");
  watched = {"/TrainIsOnStation", "/TrainTimeRemaining", "/StoreList/0/ProcessorStopped"};
  Record(1.1);
  // A single save would show nothing about the moments in between.
  ASSERT_GT(saves.size(), 1U);
  FromEachSave(
      [&](const Json& save) {
        game.Wait(0.1);
        const CalculationScript& journey = *gamemanager::Calculations;
        EXPECT_EQ(journey.SelectedStation, "Barcelona");
        EXPECT_NEAR(journey.TrainTimeRemaining(), 240, 0.5);
        EXPECT_NEAR(journey.SelectedStationTrainDistance(), 7.5, 0.01);
        EXPECT_FALSE(gamemanager::ProcessorsStopped);
        // The balance is compared with that of the save just loaded, so each restart must itself
        // bring in some income.
        EXPECT_GT(gamemanager::currentBalance, save["CurrentBalance"].get<double>());
      },
      60);
}

TEST_F(WrongMoment, AnArrivalIsPaidExactlyOnce) {
  Json nearlyThere = StoredSave("middle");
  // The patch replaces only the members named here. With 0.15 seconds left the train arrives after
  // about nine frames, so the recording holds the end of the trip, the arrival and what follows
  // it.
  nearlyThere.merge_patch({{"TrainIsOnStation", false},
                           {"TrainTimeRemaining", 0.15},
                           {"SelectedStation", "Lisbon"},
                           {"CurrentStation", "Lisbon"},
                           {"SelectedStationBonus", 9},
                           {"SelectedStationTrainDistance", 22.5},
                           {"UpgradeClick", 30},
                           {"RewardStocks", 5e6}});
  LaunchWith(game, nearlyThere);
  watched = {"/TrainIsOnStation",  "/TrainTimeRemaining",   "/UpgradeClick",  "/RewardStocks",
             "/TempTotalDistance", "/SelectedStationBonus", "/CurrentBalance"};
  Record(6);
  // Adds the state after the last recorded frame, just before the tap, whether or not a watched
  // member has changed.
  saves.push_back(SaveNow(game));
  game.Tap("CollectButton");
  Record(0.2);
  // The outcome of the undisturbed run, which every restart must reach to the last digit.
  const Json paid = SaveNow(game);
  ASSERT_GT(paid["CurrentBalance"].get<double>(), 1e12);
  FromEachSave([&](const Json& save) {
    game.Wait(6);
    // A balance still at 1e12 marks a save from before the payment. Only from those may the button
    // be offered; a save that already holds the payment must not offer it again.
    EXPECT_EQ(game.finger().CanTap("CollectButton"), save["CurrentBalance"] == 1e12);
    if (game.finger().CanTap("CollectButton")) game.Tap("CollectButton");
    const Json now = SaveNow(game);
    EXPECT_EQ(now["CurrentBalance"], paid["CurrentBalance"]);
    // The trip's 22.5 is added once to 120, giving 142.5. Counted twice it would give 165, and
    // lost it would stay at 120.
    EXPECT_NEAR(now["TempTotalDistance"].get<double>(), 120 + 22.5, 0.01);
    EXPECT_EQ(now["TrainIsOnStation"], true);
  });
}

TEST_F(WrongMoment, TheGoodsOfTheTimeAwayComeExactlyOnce) {
  // The first trip is still going at the return; the second ended meanwhile.
  for (const double away : {3600, 20'000}) {
    // Starts after the time away, closes the game again after `seconds`, and gives the steel
    // gained over the 2.5e14 held at the start. The last wait lets goods still on their way
    // arrive.
    const auto stockAfterRestartAt = [&](double seconds) {
      Json save = StoredSave("late");
      // Only the time away is left to make goods: no factory, and no cycle short enough to end.
      for (Json& factory : save["FactoryList"]) factory["FactoryPaused"] = true;
      for (Json& car : save["StoreList"]) car["StoreTimer"] = 1e6;
      LaunchWith(game, save, away);
      game.Wait(seconds);
      game.Relaunch();
      game.Wait(3);
      return gamemanager::StockOf("steel") - 2.5e14;
    };
    const double undisturbed = stockAfterRestartAt(3);
    // Without any gain the comparisons below would hold for a game that hands out nothing.
    ASSERT_GT(undisturbed, 0);
    for (const double seconds : {0.0, 0.5, 1.5}) {
      // Goods lost by the early restart would make the gain smaller, and goods given again would
      // make it larger.
      EXPECT_EQ(stockAfterRestartAt(seconds), undisturbed) << away << " " << seconds;
    }
  }
}

TEST_F(WrongMoment, ChestsAndCardsInTheMakingCanAllBeCollectedAndPayOnce) {
  Json back = StoredSave("middle");
  back["FleetTrainsList"][0].merge_patch(
      {{"TrainRewardsCount", 2}, {"RewardIsReady", true}, {"CurrentTicketType", "golden"}});
  LaunchWith(game, back);
  watched = {"/FleetTrainsList/0"};
  gamemanager::fleetTrainsList[0]->GetRewards();
  Record(0.3);
  // Only the first chest is opened, so the saves also cover an opened chest beside a closed one.
  gamemanager::fleetTrainsList[0]->RewardChestList.at(0)->ClickRewardChest();
  Record(0.3);
  // Three states of the chest list and one more for each of the six cards make nine.
  ASSERT_GE(saves.size(), 9U) << "no chest, one, two, and six cards";
  FromEachSave([&](const Json&) {
    FleetTrain& train = *gamemanager::fleetTrainsList[0];
    // Asked for again after each restart, the rewards must complete a half-made list and leave a
    // full one at two chests.
    train.GetRewards();
    game.Wait(0.3);
    ASSERT_EQ(train.RewardChestList.size(), 2U);
    double money = 1e12, energy = 500;
    std::size_t items = 0;
    // Walks a copy, as collecting may change the train's own list during the loop. The cards below
    // are copied for the same reason.
    for (const Ref<RewardChest>& chest : std::vector(train.RewardChestList)) {
      chest->ClickRewardChest();
      game.Wait(0.2);
      // A chest of tier 4 holds six cards. One saved with only some of them must be filled up to
      // that number, not given a fresh set on top.
      ASSERT_EQ(chest->rewardsList.size(), chest->chestTier + 2U);
      for (const auto& card : std::vector(chest->rewardsList)) {
        if (card->itemType == RewardItemType::gold) money += card->rewardBonusValue;
        if (card->itemType == RewardItemType::energy) energy += card->rewardBonusValue;
        items += card->IsEquipment();
        card->CardIsOpened = true;
        card->GetReward();
      }
    }
    EXPECT_TRUE(train.IsAtHome());
    EXPECT_EQ(gamemanager::currentBalance, money);
    EXPECT_EQ(gamemanager::Calculations->EnergyPoolStorage, energy);
    EXPECT_EQ(InventoryManager::inventoryRewardItemList.size(), items);
  });
}

TEST_F(WrongMoment, TheDirectorGainsALevelExactlyOnce) {
  Json nearly = StoredSave("middle");
  nearly["FleetDirector"]["FMLevelProgress"] = 0.75;
  LaunchWith(game, nearly);
  watched = {"/FleetDirector"};
  // The increase comes before the recording, so even the first save must already carry it.
  FleetManager::instance->IncreaseFMXP();
  Record(3);
  FromEachSave([&](const Json&) {
    game.Wait(7);
    // The whole object is compared, so progress left over or a second level would both fail.
    EXPECT_EQ(SaveNow(game)["FleetDirector"], (Json{{"FMLevelProgress", 0}, {"FMLevel", 1}}));
  });
}

TEST_F(WrongMoment, AMeetingIsDecidedOnceAndTheCeoComesHome) {
  Json atTheClient = StoredSave("middle");
  atTheClient["CeoManager"].merge_patch(
      {{"MeetingHasStarted", true}, {"MeetingHasFinished", true}});
  EditEmbedded(atTheClient["CharacterList"][2]["CharacterSkillsList"], [](Json& skills) {
    for (Json& points : skills) points = 1000;
  });
  LaunchWith(game, atTheClient);
  watched = {"/CeoManager"};
  // Keeps the state before the comparison starts, the first of the three saves expected below.
  Step();
  CEOManager::Instance->StartComparison();
  Record(15);
  ASSERT_EQ(saves.size(), 3U) << "before, during and after the turns";
  FromEachSave([&](const Json& save) {
    game.Do("wait 0.5\ntap CeoButton\nwait 0.5");
    // Each save needs a different push: one from before the turns starts them, one from their
    // midst resumes them, and one from after them needs only the return.
    if (save["CeoManager"]["ComparisonHasStarted"] == false) {
      CEOManager::Instance->StartComparison();
    } else if (save["CeoManager"]["ComparisonHasEnded"] == false) {
      game.Tap("ResumeMeetingButton");
    }
    WaitFor([&] { return game.finger().CanTap("ReturnButton"); }, 20);
    game.Tap("ReturnButton");
    game.Relaunch(3601);
    const Json ceo = SaveNow(game)["CeoManager"];
    // A meeting decided again after the restart would count a second client.
    EXPECT_EQ(ceo["NumOfClients"], 1);
    EXPECT_EQ(ceo["CeoLevelProgress"], 0.25);
    EXPECT_NEAR(ceo["CeoIncomeBonus"].get<double>(), 0.1, 1e-6);
    EXPECT_EQ(ceo["MeetingHasStarted"], false);
  });
}

/// Does, by tapping, the next thing that the tutorial asks for.
void FollowTutorial(TestGame& game) {
  const TutorialManager& tutorial = *gamemanager::tutorialManagerObj;
  // The order is a priority: the first target that can be tapped gets the only tap of this call.
  // If none can be, nothing happens and the caller tries again after a wait.
  std::vector<std::string> wanted = {"OkBtn", "DepartButton", "CarTile_steel", "CarTile_wood"};
  if (tutorial.IsInPhase(TutorialPhase::SelectDestination)) wanted.push_back("StationSelectorBtn");
  if (tutorial.IsInPhase(TutorialPhase::Reach25Level)) {
    wanted.insert(wanted.end(), {"Zeradu Rodo/BuyCarBtn", "Zeradu Rodo/BuyButton"});
  } else if (tutorial.TutorialPhaseIndex <= static_cast<int>(TutorialPhase::BuyThirdCar)) {
    wanted.push_back(gamemanager::StoreSlotAllocated + "/BuyCarBtn");
  } else {
    wanted.push_back("StockButton");
  }
  for (const std::string& target : wanted) {
    if (game.finger().CanTap(target)) return game.Tap(target);
  }
}

TEST_F(WrongMoment, TheTutorialCanBeFinishedFromEachOfItsSteps) {
  const auto finish = [&](const Action& eachTurn) {
    for (int turn = 0; !gamemanager::tutorialManagerObj->TutorialHasEnded; ++turn) {
      // At 0.7 seconds a turn, 300 turns allow about 210 seconds before the tutorial counts as
      // stuck.
      ASSERT_LT(turn, 300) << "stuck in phase "
                           << gamemanager::tutorialManagerObj->TutorialPhaseIndex;
      FollowTutorial(game);
      // Runs between the tap and the wait, so a recorded save shows the game just after the tap.
      eachTurn();
      game.Wait(0.7);
    }
  };
  game.Launch();
  gamemanager::currentBalance = 1e9;
  watched = {"/TutorialPhaseIndex", "/PhaseHasEnded", "/TutorialHasEnded",
             "/CurrentTutorialPosition"};
  finish([&] { Step(); });
  ASSERT_GE(saves.size(), 11U);
  FromEachSave([&](const Json&) {
    // Finishes without Step, which would add to the saves being walked.
    finish([] {});
    EXPECT_EQ(gamemanager::CountUnlockedStores(), 3);
    EXPECT_EQ(gamemanager::Calculations->SelectedStation, "Barcelona");
    // The end of the tutorial is noticed only between turns, up to 0.7 seconds late, which the
    // tolerance of 2 takes in.
    EXPECT_NEAR(gamemanager::Calculations->TrainTimeRemaining(), 50, 2);
  });
}

}  // namespace
}  // namespace rv
