/*
 * These tests write an edited save, launch a game over it and compare what the game then holds
 * with the stored JSON or with figures worked out by hand. The result is mostly read back through
 * SaveNow, so restoring and saving are checked together, and otherwise from the static members of
 * gamemanager. Comparisons of whole snapshots pass both sides through Lasting first. Travelling
 * builds the save that the tests of time away start from, and each test changes just the members
 * it is about.
 */
#include <gmock/gmock.h>

#include "core/gamemanager.h"
#include "core/store.h"
#include "journey/CalculationScript.h"
#include "persistence/LoadPlayerDataPrefs.h"
#include "persistence/SaveManager.h"
#include "support/Saves.h"

namespace rv {
namespace {

// Json::diff gives a JSON Patch, which is an empty array for equal documents. Comparing with it
// makes a failure print the paths that differ.
const Json kNoDifference = Json::array();

double Stock(const Json& snapshot, const std::string& good) {
  // The pool is stored as a text that itself holds JSON, so it is parsed a second time here. A
  // good that is missing throws instead of counting as 0.
  return Json::parse(snapshot["CraftingPool"].get<std::string>()).at(good);
}

/// Two hours from the station, with the locomotive at level 10 and half its profit going to goods.
Json Travelling() {
  Json save = StoredSave("fresh");
  save.merge_patch({{"TrainIsOnStation", false},
                    {"TrainTimeRemaining", 7200},
                    {"SelectedStationTrainDistance", 180},
                    {"SelectedStation", "Paris"},
                    {"CurrentStation", "Paris"},
                    {"CurrentBalance", 0}});
  // A merge patch replaces an array whole, so the list records are patched one by one at their
  // index; patching from the root would drop the other stores.
  save["StoreList"][0].merge_patch({{"StoreCount", 10},
                                    {"StoreTimer", 3},
                                    {"LastCurrentStoreTimer", 1},
                                    {"_profitSliderPerc", 50},
                                    {"StoreUnlocked", true},
                                    {"ManagerUnlocked", true},
                                    {"StartTimer", true},
                                    {"ProcessorStopped", false}});
  save["FactoryList"][0].merge_patch(
      {{"FactoryTimer", 20}, {"LastCurrentFactoryTimer", 3}, {"StartTimer", true}});
  save["FleetTrainsList"][0].merge_patch(
      {{"TrainRewardsCount", 1}, {"RewardTimerHasBeenStarted", true}, {"TrainRewardTime", 5000}});
  save["CeoManager"].merge_patch(
      {{"MeetingHasStarted", true}, {"MeetingTimeRemaining", 1200}, {"CeoIncomeBonus", 0.5}});
  EditEmbedded(save["FleetRewardCardBonusNameList"],
               [](Json& bonuses) { bonuses["Offline Reward Bonus"] = 1.5; });
  return save;
}

TEST(Restore, PlaySaveReloadAndSaveAgainGivesTheSameSnapshot) {
  for (const std::string name : {"", "middle", "late"}) {
    TestGame game;
    name.empty() ? game.Launch() : game.LaunchFrom(name);
    game.Wait(7.3);
    const Json played = SaveNow(game);
    game.Relaunch();
    EXPECT_EQ(Json::diff(Lasting(played), Lasting(SaveNow(game))), kNoDifference) << name;
  }
}

// A member that the restore forgot would be equally absent on both sides of the test above.
TEST(Restore, AStoredLateGameComesBackWhole) {
  TestGame game;
  game.LaunchFrom("late");
  Json stored = Lasting(StoredSave("late"));
  Json restored = Lasting(SaveNow(game));
  // These three are taken out of both sides, so this test says nothing about how they come back.
  for (const char* seeded : {"availableRewardList", "claimedRewardList", "TotalShareholders"}) {
    stored.erase(seeded);
    restored.erase(seeded);
  }
  EXPECT_EQ(Json::diff(stored, restored), kNoDifference);
}

TEST(Restore, RestartsAtAStationChangeNoLastingFigure) {
  TestGame game;
  Json save = StoredSave("middle");
  save["SelectedStationTrainDistance"] = 45;
  LaunchWith(game, save);
  for (int restart = 0; restart < 2; ++restart) {
    game.Quit();
    // The clock moves while the game is down, so each start finds an hour away. Two rounds would
    // also show a gain that adds up from start to start.
    game.host.clock->Advance(3600);
    game.Boot();
    game.Wait(6);
  }
  const Json after = SaveNow(game);
  for (const char* member : {"CurrentBalance", "CraftingPool", "TempTotalDistance",
                             "FinalTotalDistance", "TrainIsOnStation", "StationSellerMultiplier"}) {
    EXPECT_EQ(after[member], save[member]) << member;
  }
}

// A cycle makes 10 base profits in 3 s. Half is money, times 1.5 for the CEO and 1.5 for the
// offline bonus: 3.75 a second, from the second second on. Half is goods, times 1.5: 2.5 a second.
TEST(Restore, TimeAwayMatchesFiguresWorkedOutByHand) {
  // Money and goods are in base profits. For 60 s away, money is 3.75 * 59 = 221.25, goods 2.5 *
  // 60 = 150, and the factory timer, which runs from 3 up to 20, stands at 3 + 59 % 17 = 11. A
  // week away earns for no longer than the 7200 s of the trip, while the factory, meeting and
  // fleet timers count the whole week.
  const struct {
    double away, money, goodsValue, tripLeft, factoryCycle, meetingLeft;
    bool fleetIsBack;
  } cases[] = {
      {60, 3.75 * 59, 2.5 * 60, 7140, 3 + 59 % 17, 1140, false},
      {3600, 3.75 * 3599, 2.5 * 3600, 3600, 3 + 3599 % 17, 0, false},
      {604'800, 3.75 * 7200, 2.5 * 7200, 0, 3 + 604'799 % 17, 0, true},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.away);
    TestGame game;
    LaunchWith(game, Travelling(), expected.away);
    const double base = gamemanager::storeList[0]->baseStoreProfit;
    const Json now = SaveNow(game);
    EXPECT_NEAR(now["CurrentBalance"].get<double>() / base, expected.money, 0.01);
    EXPECT_NEAR(Stock(now, "gold") * gamemanager::UnitPriceOf("gold") / base, expected.goodsValue,
                0.01);
    EXPECT_EQ(now["TrainTimeRemaining"], expected.tripLeft);
    EXPECT_EQ(now["FactoryList"][0]["LastCurrentFactoryTimer"], expected.factoryCycle);
    EXPECT_EQ(now["CeoManager"]["MeetingTimeRemaining"], expected.meetingLeft);
    // This timer is not stopped at 0: after the week it reads 5000 - 604800 = -599800, and
    // RewardIsReady tells that the train is back.
    EXPECT_EQ(now["FleetTrainsList"][0]["TrainRewardTime"], 5000 - expected.away);
    EXPECT_EQ(now["FleetTrainsList"][0]["RewardIsReady"], expected.fleetIsBack);
    game.Wait(0.5);
    // The save starts with a balance of 0, so the whole balance of the snapshot is what was earned
    // while away.
    EXPECT_EQ(game.Read("IdleProfitsText"), gamemanager::FormatNumber(now["CurrentBalance"]));
  }
}

TEST(Restore, TheCarsAloneCanCatchUpInARunningGame) {
  Json save = Travelling();
  // Without the CEO's bonus one factor of 1.5 is left: 10 / 3 / 2 * 1.5 = 2.5 a second. The rate
  // is still that of a 3 s cycle, so the 99 put into the running car below must not reach the sum.
  save["CeoManager"]["CeoIncomeBonus"] = 0;
  TestGame game;
  LaunchWith(game, save);
  store& car = *gamemanager::storeList[0];
  car.storeTimer = 99;
  SaveManager::CalculateStoreFocus(60);
  EXPECT_NEAR(gamemanager::currentBalance / car.baseStoreProfit, 2.5 * 59, 0.01);
}

TEST(Restore, AChestThatCouldNeverBeEmptiedCountsAsDamage) {
  const std::pair<const char*, Json> damages[] = {
      {"/RewardChestList/0/RewardsList", Json::array()},
      {"/RewardChestList/0/RewardsCollectedCount", 2},
      {"/ChestCollected", 2},
  };
  for (const auto& [member, value] : damages) {
    Json save = StoredSave("late");
    save["FleetTrainsList"][0][Json::json_pointer(member)] = value;
    TestGame game;
    game.storage->files["saveData.dat"] = game.Encrypted(save.dump());
    game.Launch();
    EXPECT_TRUE(game.storage->files.contains("saveData.dat.damaged-1")) << member;
  }
}

TEST(Restore, AClockSetBackOrADateOutOfRangeCountsAsNoTimeAway) {
  TestGame game;
  LaunchWith(game, Travelling());
  const Json expected = Lasting(SaveNow(game));
  const std::string tomorrow = std::to_string(Clock::Now().Plus(86'400).ToBinary());
  // The first date lies a day ahead, the third does not fit in 64 bits and the last is no number.
  // Each must give the same game as the launch with no time away.
  for (const std::string& date : {tomorrow, std::string("4611686018427387903"),
                                  std::string("99999999999999999999"), std::string("noon")}) {
    Json save = Travelling();
    save["SavedDateTime"] = date;
    game.Kill();
    game.storage->files["saveData.dat"] = game.Encrypted(save.dump());
    game.Launch();
    EXPECT_EQ(LoadPlayerDataPrefs::GetIdleTime(), 0) << date;
    EXPECT_EQ(Json::diff(expected, Lasting(SaveNow(game))), kNoDifference) << date;
  }
}

TEST(Restore, ACycleSavedExactlyAtItsEndGoesOn) {
  Json save = Travelling();
  // Both timers stand exactly at their cycle's length, 3 of 3 here and 20 of 20 for the factory.
  save["StoreList"][0]["LastCurrentStoreTimer"] = 3;
  save["FactoryList"][0].merge_patch(
      {{"LastCurrentFactoryTimer", 20}, {"FactoryUnlocked", true}, {"FactoryPaused", false}});
  EditEmbedded(save["CraftingPool"], [](Json& stocks) { stocks["oil"] = stocks["coal"] = 100; });
  TestGame game;
  LaunchWith(game, save, 60);
  game.Wait(3);
  EXPECT_GT(gamemanager::StockOf("plastics"), 0);
  // Gold is read after the first wait, and the next one is longer than a whole 3 s cycle. A car
  // that finished the saved cycle and then stood still would fail.
  const double gold = gamemanager::StockOf("gold");
  game.Wait(3.5);
  EXPECT_GT(gamemanager::StockOf("gold"), gold);
}

TEST(Restore, ASaveFromOtherGameDataKeepsWhatStillMatches) {
  Json save = StoredSave("late");
  // Each edit breaks one match and leaves its neighbours alone: store 7 starts anew while store 6
  // stays as saved, and the contract cut from the list is filled in again. Levels out of range
  // move to the nearest end, 51 to 50 and 0 to 1.
  save["StoreList"][7]["StoreName"] = "Retired";
  save["AvailableContractsList"] = Json::array({save["AvailableContractsList"][0]});
  save["SelectedStation"] = "Atlantis";
  save["TrainSpeedMultiplier"] = 0;
  save["StoreList"][0]["CurrentUpgradeLevel"] = 51;
  save["FactoryUpgrades"][0]["FillerLevel"] = 0;
  TestGame game;
  LaunchWith(game, save);
  const Json now = SaveNow(game);
  EXPECT_EQ(now["StoreList"][6], save["StoreList"][6]);
  EXPECT_EQ(now["StoreList"][7]["StoreCount"], 0);
  EXPECT_EQ(now["AvailableContractsList"][0], save["AvailableContractsList"][0]);
  EXPECT_EQ(now["AvailableContractsList"][1]["ContractAccepted"], false);
  EXPECT_FALSE(now["AvailableContractsList"][1]["ProductList"].empty());
  EXPECT_EQ(now["SelectedStation"], "Madrid");
  EXPECT_EQ(now["TrainSpeedMultiplier"], 1);
  EXPECT_EQ(now["StoreList"][0]["CurrentUpgradeLevel"], 50);
  EXPECT_EQ(now["FactoryUpgrades"][0]["FillerLevel"], 1);
  EXPECT_EQ(now["CharacterList"], save["CharacterList"]);
}

TEST(Restore, AFactoryKeepsItsMultiplierAndIsNotHeldByASellerScreenOfThePast) {
  Json save = StoredSave("late");
  save["FactoryList"][0].merge_patch({{"CurrentMultiplier", 7}, {"ProcessorStopped", true}});
  TestGame game;
  LaunchWith(game, save);
  game.Wait(0.5);
  const Json factory = SaveNow(game)["FactoryList"][0];
  EXPECT_EQ(factory["CurrentMultiplier"], 7);
  EXPECT_EQ(factory["ProcessorStopped"], false);
}

}  // namespace
}  // namespace rv
