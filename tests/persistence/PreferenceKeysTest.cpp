/*
 * Checks that a game written as separate preference entries can be read back, and that the names
 * of those entries stay as they are. The fixture writes a late game section by section, keeps a
 * JSON snapshot of it and then starts a fresh game over the same entries. Tests call single
 * readers and compare the live objects or a new snapshot with the old one, after first deleting or
 * spoiling entries where a reader's fallback is the point. Readers return false for what they
 * cannot use, and some add to the lists they find, so the state before a call matters.
 */
#include <gmock/gmock.h>

#include "core/UIStore.h"
#include "core/gamemanager.h"
#include "core/store.h"
#include "fleet/FleetTrain.h"
#include "fleet/InventoryManager.h"
#include "fleet/RewardChest.h"
#include "fleet/RewardItem.h"
#include "journey/Contracts.h"
#include "journey/UIContracts.h"
#include "persistence/LoadPlayerDataPrefs.h"
#include "persistence/SaveGameData.h"
#include "platform/base/Strings.h"
#include "platform/storage/Resources.h"
#include "platform/widgets/Image.h"
#include "services/DailyRewards.h"
#include "support/Saves.h"
#include "ui/TutorialManager.h"
#include "ui/UIManager.h"

namespace rv {
namespace {

using Load = LoadPlayerDataPrefs;
using Save = SaveGameData;

// Gives each test three things: a fresh game in memory, the late game's entries in Store(), and
// the late game's snapshot in written. A reader that does nothing therefore shows up as a
// difference between the fresh game and the snapshot.
class PreferenceKeys : public testing::Test {
 protected:
  /// Writes a late game, in which two inventory items share an identifier, and starts a fresh one.
  PreferenceKeys() {
    game.LaunchFrom("late");
    // Both items now write keys that end in RewardId_0, so only the position in the key, as in
    // InventoryStockItemName_1_RewardId_0, keeps them apart.
    InventoryManager::inventoryRewardItemList[1]->rewardItemID = 0;
    gamemanager::DailyRewardsObj->claimedRewardList[0] = 739'000;
    // Each function writes the keys of one section. A section missing here would leave its reader
    // without entries in the tests below.
    for (const auto section :
         {Save::SaveFleetTrainTimedRewards, Save::SaveTutorial, Save::SaveFleetTrain,
          Save::SaveInventory, Save::SaveCharacterEquippedSlot, Save::SaveDailyRewardAvailableList,
          Save::SaveDailyRewardClaimList, Save::SaveTimedRewards, Save::SaveFleetManager,
          Save::SaveOffices, Save::SaveStations, Save::SaveAcceptedContracts,
          Save::SaveAvailableContracts, Save::SaveCEOProgress, Save::SaveFactories,
          Save::SaveStores, Save::SaveFactoryUpgrades, Save::SaveManagers}) {
      section();
    }
    // The keys of an accepted contract contain the name of its object, so the name is kept for
    // building them later.
    contract = gamemanager::AcceptedContractList.at(0)->Owner().name;
    // Set back before the snapshot is taken: the snapshot is made with 1, while the entries were
    // written with 0.
    InventoryManager::inventoryRewardItemList[1]->rewardItemID = 1;
    written = SaveNow(game);
    // The entries outlive this game, while the objects in memory are replaced by those of the
    // fresh one.
    game.Quit();
    game.LaunchFrom("fresh");
  }

  static Preferences& Store() { return Preferences::Current(); }

  TestGame game;
  Json written;
  std::string contract;
};

/// Leaves out what the keys do not hold, and narrows what they hold in single precision.
Json Carried(const Json& snapshot) {
  Json carried;
  for (const char* member :
       {"StoreList", "FactoryList", "FactoryUpgrades", "OfficeList", "StationList",
        "TutorialHasEnded", "CurrentTutorialPosition", "PhaseHasEnded", "TicketPool",
        "FleetRewardCardBonusNameList", "InventoryRewardItemList", "FleetTrainsList",
        "availableRewardList", "claimedRewardList", "AvailableContractsList", "CharacterList",
        "TimedRewardsObjRewards"}) {
    // The snapshot is const, and indexing a const Json needs the member to exist, so a name in
    // this list must match the snapshot's spelling.
    carried[member] = snapshot[member];
  }
  for (Json& car : carried["StoreList"]) {
    // In a merge patch null removes a member, and other values replace it. One call thus drops the
    // timer and the pool and narrows the cost.
    car.merge_patch({{"LastCurrentStoreTimer", nullptr},
                     {"CraftingPoolAmount", nullptr},
                     {"UpgradeCost", car["UpgradeCost"].get<float>()}});
  }
  for (Json& factory : carried["FactoryList"]) factory.erase("LastCurrentFactoryTimer");
  carried["FactoryList"][0].erase("FactoryUnlocked");  // Plastics
  for (Json& upgrade : carried["FactoryUpgrades"]) {
    // Through float and back: a cost of 16,777,217 becomes 16,777,216, just as it does in an entry
    // of single precision.
    upgrade["UpgradeFactoryCost"] = upgrade["UpgradeFactoryCost"].get<float>();
  }
  for (Json& offer : carried["AvailableContractsList"]) {
    offer.merge_patch({{"contractAvatar", nullptr}, {"contractStory", nullptr}});
  }
  for (Json& gift : carried["TimedRewardsObjRewards"]) {
    // Only the whole part is compared, so 12.7 and 12 count as equal.
    gift["reward"] = std::trunc(gift["reward"].get<double>());
  }
  return carried;
}

TEST_F(PreferenceKeys, ALateGameComesBackEqualInAllThatTheyCarry) {
  // No reader takes the stocks, and a factory's clock runs only while it has some.
  for (auto& [good, stock] : gamemanager::craftingPool) stock = 1e14;
  // The readers of these two lists append.
  gamemanager::DailyRewardsObj->availableRewardList.clear();
  gamemanager::DailyRewardsObj->claimedRewardList.clear();
  // Accepted contracts are not in this list. Their reader adds lines to whatever a contract
  // already has, so they are read further down, after clearing.
  for (const auto section :
       {Load::LoadTutorial, Load::LoadFleetTrainTimedRewards, Load::LoadFleetTrain,
        Load::LoadInventory, Load::LoadCharacterEquippedSlots, Load::LoadFleetManager,
        Load::LoadDailyRewardsAvailableList, Load::LoadDailyRewardsClaimedList,
        Load::LoadTimedRewards, Load::LoadOffices, Load::LoadStations, Load::LoadAvailableContracts,
        Load::LoadFactoryUpgrades, Load::LoadStoreManagers}) {
    EXPECT_TRUE(section());
  }
  EXPECT_TRUE(Load::LoadFactories(0));
  EXPECT_TRUE(Load::LoadSavedStoreData(0));
  EXPECT_TRUE(Load::IsGameSaved());
  // The diff of two documents is a list of patch steps, so an empty array means equal, and a
  // failure prints the path of each member that differs.
  EXPECT_EQ(Json::diff(Carried(written), Carried(SaveNow(game))), Json::array());

  Contracts& accepted = *gamemanager::AcceptedContractList.at(0);
  // Emptied and sent to a false destination first, so that nothing left in memory can pass for
  // something read.
  accepted.ClearProducts();
  accepted.ClearRewards();
  accepted.DestinationStation = "Nowhere";
  gamemanager::AcceptedContractList.resize(1);
  EXPECT_TRUE(Load::LoadAcceptedContracts());
  EXPECT_EQ(Json::diff(Carried(written), Carried(SaveNow(game))), Json::array());
}

TEST_F(PreferenceKeys, AreSpelledAsListed) {
  // The dump of a number is its plain digits, ready to be joined into a key.
  const std::string id = written["AvailableContractsList"][0]["ContractID"].dump();
  const std::string owner = contract + "_" + id;
  // The spelling is what is being tested, uneven underscores, the plus signs and Vakue included. A
  // key changed in the writer and the reader together would pass the round trip above, yet values
  // stored earlier could no longer be found. Objects of one kind may be keyed by number in one
  // entry and by name in another, such as storecount_8 and ProductName_Zeradu Rodo.
  const std::vector<std::string> texts = {
      "RewardTimerHasBeenStarted_1",
      "CurrentTicketType_1",
      "RewardIsReady_1",
      "Tutorials_TutorialHasEnded",
      "Tutorials_CurrentTutorialPosition",
      "Tutorials_PhaseHasEnded",
      "TrainLocked_1",
      "FleetTrainChestSpawned_1",
      "FleetTrain_1_RewardCollected_0",
      "FleetTrain_1_ChestOpened_0",
      "FleetTrain_1_Chest_0_rewardItemName2",
      "FleetTrain_1_Chest_0_rewardItemlevel2",
      "FleetTrain_1_Chest_0_rewardBonusName2",
      "FleetTrain_1_Chest_0_rewardBonusValue_2",
      "FleetTrain_1_Chest_0_rewardItemType_2",
      "FleetTrain_1_Chest_0_itemCollected_2",
      "FleetTrain_1_Chest_0_cardIsOpened_2",
      "FleetTrain_1_Chest_0_rewardItemType_2_ItemSkillKey_1",
      "InventoryStockItemName_1_RewardId_0",
      "InventoryStockItemLevel_1RewardId_0",
      "InventoryStockItemBonusName_1RewardId_0",
      "InventoryStockItemBonusValue_1RewardId_0",
      "InventoryStockItemType_1RewardId_0",
      "InventoryStockItemLocation_1RewardId_0",
      "IsItemCollected_1RewardId_0",
      "InventoryStockItemType_0_SkillKey_0",
      "InventoryStockItemType_0_SkillValue_Barter",
      "CharacterRank_2_Id_2",
      "CharacterEquippedItemType_0_ItemSlotFullKey_3",
      "CharacterEquippedItemType_0_ItemSlotFullValue_3",
      "CharacterEquippedItemType_0_ItemKey_Head",
      "CharacterEquippedItemType_0_ItemValue_Head",
      "CharacterEquippedItemType_0_ItemName_Head",
      "CharacterEquippedItemType_0_ItemLevel_Head",
      "CharacterEquippedItemType_0_ItemBonusName_Head",
      "CharacterEquippedItemType_0_ItemBonusValue_Head",
      "CharacterEquippedItemType_0_ItemType_Head",
      "CharacterEquippedItemType_0_ItemLocation_Head",
      "CharacterEquippedItemType_0_IsItemCollected_Head",
      "CharacterEquippedItemType_0_SkillKey_0",
      "CharacterEquippedItemType_0_SkillValue_Tactics",
      "CharacterEquippedAccessorie_0_AccessorieIsSlotFullVakue_1",
      "CharacterEquippedAccessorie_0_AccessorieValue_1",
      "CharacterEquippedAccessorie_0_AccessorieItemName_1",
      "CharacterEquippedAccessorie_0_AccessorieIsItemCollected_1",
      "CharacterEquippedAccessorie_0_SkillKey_0",
      "CharacterId_0_CharacterBonusName_Train Engine",
      "CharacterSkillName_0_CharacterId_Morale",
      "TimedRewards_Available:_",
      "TimedRewards:_0_Name",
      "TimedRewards:_0_Quantity",
      "TimedRewards:_0_Type",
      "TimedRewards:_0_MateriaName",
      "TimedRewards:_0_SpriteName",
      "RewardBonusName_Train Engine",
      "OfficeBought_Madrid",
      "StationBought_Madrid",
      "DestinationStation_+" + contract,
      "ContractAccepted_+" + contract,
      "MoneyReward_" + owner,
      "EnergyReward_" + owner,
      "MaterialName_" + owner + "_0",
      "MaterialQuantity_" + owner + "_0",
      "A_DestinationStation_+0",
      "ContractAccepted_+" + id,
      "A_IsCancelledOrAborted0",
      "A_MoneyReward_0_0",
      "A_EnergyReward_0_0",
      "A_MaterialName_0_0",
      "A_MaterialQuantity_0_0",
      "CEO_MeetingHasStarted",
      "CEO_MeetingHasFinished",
      "CEO_ComparisonHasStarted",
      "CEO_ComparisonHasEnded",
      "CEOIsReturning",
      "CEOHasReturned",
      "CEO_IncomeBonus",
      "CEO_OnWayBackgroundImageName",
      "ProcessorStopped_Tools",
      "FactoryPaused_Tools",
      "Factoryunlocked_Plastics",
      "Pool_gold",
      "ProductName_Zeradu Rodo",
      "Zeradu Rodo_CarMod",
      "StoresProcessors_Zeradu Rodo",
      "ImageName_Zeradu Rodo"};
  // Kept apart from the texts because the type is part of the format: these are looked up with
  // GetInt, and the next list with GetFloat.
  const std::vector<std::string> integers = {
      "FleetTrainRewardsCount_1",
      "FleetTrainChestCollected_1",
      "FleetTrain_1_ChestTier_0",
      "FleetTrain_1_rewardsCollectedCount_0",
      "FleetTrain_1_totalRewardsCount_0",
      "FleetTrain_1_chest_0_rewardsCount",
      "FleetTrain_1_Chest_0_itemSkillsCount_2",
      "InventoryListCount",
      "InventoryStockItemId_1",
      "InventoryStockItemSkillsCount_1RewardId_0",
      "CharacterListCount",
      "CharacterId_0",
      "ItemTypesCount_0",
      "CharacterEquippedItemType_0_ItemId_Head",
      "CharacterEquippedItemType_0_ItemSkillsCount_Head",
      "CharacterEquippedAccessoriesListCount_0_Id_0",
      "CharacterEquippedAccessorie_0_AccessorieItemId_1",
      "CharacterEquippedAccessorie_0_AccessorieItemSkillsCount_1",
      "Available_DailyRewards_Count_",
      "Available_Reward_Day_0",
      "Claimed_DailyRewards_Count_",
      "Claimed_Reward_Day_0",
      "TicketQuantity_golden",
      "ContractID_+" + contract,
      "RewardCount_" + contract,
      "ProductCount_" + contract,
      "AvailableContractsCount_",
      "A_ContractID_+0",
      "A_RewardCount_0",
      "A_ProductCount_0",
      "A_ProductsCount_0",
      "A_TierLevel_0",
      "CEONumOfClients",
      "Factorycount_0",
      "Factorytimeractive_0",
      "storecount_8",
      "StoreUpgradeCurrentUpgradeLevel_Zeradu Rodo",
      "storetimeractive_8",
      "storemanagerunlocked_8",
      "storeunlocked_8",
      "FactoryLevel_Tools",
      "FillerLevel_Tools",
      "Factoryupgradeunlocked_16"};
  const std::vector<std::string> floats = {"TrainRewardTimeRemaining_2",
                                           "CEOMeetingTimeRemaining",
                                           "CEOBaseMeetingTime",
                                           "CEOReturnTimeRemaining",
                                           "CEOLevelProgress",
                                           "CEOLevel",
                                           "Factorymultiple_0",
                                           "Factorycurrenttimer_0",
                                           "Factorytimer_0",
                                           "FactoryprofitSliderPerc_Tools",
                                           "storemultiple_Zeradu Rodo",
                                           "storecurrenttimer_8",
                                           "storetimer_8",
                                           "profitSliderPerc_Zeradu Rodo",
                                           "StoreUpgradeUpgradeCost_Zeradu Rodo",
                                           "UpgradeFillerCost_Tools",
                                           "UpgradeFactoryCost_Tools",
                                           "ProductOneAmount_Tools",
                                           "ProductTwoAmount_Tools",
                                           "CurrentUpgradeMultiplier_Tools",
                                           "storecount_8_currentUpgradeMultiplier",
                                           "storecount_8_currentLevel",
                                           "storecount_8_energyConsumption"};
  // The fallback gives a missing key away. It works only as long as no listed entry holds "?" or
  // -1 itself, which has to be kept in mind when the late game changes.
  for (const auto& key : texts) EXPECT_NE(Store().GetString(key, "?"), "?") << key;
  for (const auto& key : integers) EXPECT_NE(Store().GetInt(key, -1), -1) << key;
  for (const auto& key : floats) EXPECT_NE(Store().GetFloat(key, -1), -1) << key;
  // Flags are stored as text with a capital letter, tickets under their name in small letters.
  EXPECT_EQ(Store().GetString("TrainLocked_5"), "True");
  EXPECT_EQ(Store().GetString("CurrentTicketType_1"), "golden");
  // Absence is part of the format too: this late game writes no entry under either key.
  EXPECT_FALSE(Store().HasKey("Tutorials_TutorialPhaseIndex"));
  EXPECT_FALSE(Store().HasKey("CharacterEquippedItemType_1_ItemName_Torso"));
}

TEST_F(PreferenceKeys, AnUnusableEntryIsReportedAndCrashesNothing) {
  // One row for each way of being wrong: text that is no flag, a number out of range, a name in
  // the wrong case or unknown, and a count that is huge or negative. A count of 2,000,000,000 has
  // to be refused before anything is made for it.
  const struct {
    const char* key;
    // The type held here decides how the entry is stored: a number goes through SetInt, a text
    // through SetString.
    std::variant<int, std::string> value;
    bool (*read)();
  } cases[] = {
      {"Tutorials_TutorialHasEnded", "perhaps", Load::LoadTutorial},
      {"Tutorials_TutorialPhaseIndex", 7, Load::LoadTutorial},
      {"CurrentTicketType_1", "Golden", Load::LoadFleetTrainTimedRewards},
      {"FleetTrain_1_ChestTier_0", 9, Load::LoadFleetTrain},
      {"FleetTrainRewardsCount_1", 2'000'000'000, Load::LoadFleetTrain},
      {"InventoryStockItemBonusName_0RewardId_0", "Luck", Load::LoadInventory},
      {"InventoryListCount", 26, Load::LoadInventory},
      {"ItemTypesCount_1", 5, Load::LoadCharacterEquippedSlots},
      {"RewardBonusName_Train Engine", "much", Load::LoadFleetManager},
      {"Claimed_DailyRewards_Count_", -1, Load::LoadDailyRewardsClaimedList},
      {"A_MaterialName_0_0", "cheese", Load::LoadAvailableContracts},
  };
  for (const auto& [key, value, read] : cases) {
    value.index() == 0 ? Store().SetInt(key, std::get<0>(value))
                       : Store().SetString(key, std::get<1>(value));
    EXPECT_FALSE(read()) << key;
  }
  // Lets the game run some frames on whatever the refused sections have left behind.
  game.Wait(0.5);
}

TEST_F(PreferenceKeys, AnEmptiedSlotDoesNotGetItsLastItemBack) {
  // The snapshot holds the slot flags as JSON text inside a string, so they have to be parsed a
  // second time before Head can be looked up.
  const auto headIsFull = [this] {
    const Json staff = SaveNow(game)["CharacterList"][0];
    return Json::parse(staff["IsEquippedItemSlotFull"].get<std::string>())["Head"];
  };
  ASSERT_TRUE(Load::LoadCharacterEquippedSlots());
  ASSERT_EQ(headIsFull(), true);
  // The keys of a character carry its identifier, not its place in the list.
  const int id = SaveNow(game)["CharacterList"][0]["CharacterId"];
  // Slot 0 is the head. Only its flag changes; the entries for the item's name, level and bonus
  // stay in the store.
  Store().SetString(Format("CharacterEquippedItemType_{}_ItemSlotFullValue_0", id), "False");
  ASSERT_TRUE(Load::LoadCharacterEquippedSlots());
  // The flag outweighs those entries: the item read by the first call must be gone, not kept or
  // read again.
  EXPECT_EQ(headIsFull(), false);
}

TEST_F(PreferenceKeys, MissingEntriesGiveTheirDefaults) {
  Store().DeleteAll();
  EXPECT_FALSE(Load::IsGameSaved());
  // With nothing stored these two return false, unlike the group further down, which takes missing
  // entries as success.
  EXPECT_FALSE(Load::LoadOffices());
  EXPECT_FALSE(Load::LoadTutorial());
  // Taken after LoadTutorial, which has set the position to its default by now, so that the
  // comparison below covers only the readers that follow it.
  const Json before = SaveNow(game);
  EXPECT_EQ(before["CurrentTutorialPosition"], "Top");
  // The chain stops at the first false, and a failure here therefore also means that the readers
  // after it have not run.
  EXPECT_TRUE(Load::LoadStations() && Load::LoadInventory() && Load::LoadAvailableContracts() &&
              Load::LoadTimedRewards() && Load::LoadSavedStoreData(0) &&
              Load::LoadFactoryUpgrades());
  EXPECT_EQ(Json::diff(before, SaveNow(game)), Json::array());
  // Kept out of the comparison above because this reader does change things without entries: the
  // count falls to 0 and the factory is paused, while the timer keeps its value.
  EXPECT_TRUE(Load::LoadFactories(0));
  const Json factory = SaveNow(game)["FactoryList"][1];
  EXPECT_EQ(factory["FactoryCount"], 0);
  EXPECT_EQ(factory["FactoryPaused"], true);
  EXPECT_EQ(factory["FactoryTimer"], before["FactoryList"][1]["FactoryTimer"]);
}

TEST_F(PreferenceKeys, ItemsWithOnlyTheSharedSkillKeysStillGetSkills) {
  Store().DeleteAll();
  // No identifier is stored for the item, and the reader has to manage without it.
  Store().SetInt("InventoryListCount", 1);
  Store().SetInt("InventoryStockItemSkillsCount_0RewardId_0", 1);
  // Other keys of the item end in its RewardId, but the two skill keys have no such part, so
  // several items can share them. The first gives the skill's name, Morale, which in turn is the
  // end of the second key, where 8.5 is found. The flag in small letters must be understood as
  // well.
  for (const auto& [key, text] : std::map<std::string, std::string>{
           {"InventoryStockItemName_0_RewardId_0", "Top Hat"},
           {"InventoryStockItemLevel_0RewardId_0", "rare"},
           {"InventoryStockItemBonusName_0RewardId_0", "Train Engine"},
           {"InventoryStockItemBonusValue_0RewardId_0", "1.4"},
           {"InventoryStockItemType_0RewardId_0", "Head"},
           {"InventoryStockItemLocation_0RewardId_0", "inventory"},
           {"IsItemCollected_0RewardId_0", "true"},
           {"InventoryStockItemType_0_SkillKey_0", "Morale"},
           {"InventoryStockItemType_0_SkillValue_Morale", "8.5"}}) {
    Store().SetString(key, text);
  }
  ASSERT_TRUE(Load::LoadInventory());
  // The skills are text within the snapshot, so this compares characters: a space or a different
  // number format would fail.
  EXPECT_EQ(SaveNow(game)["InventoryRewardItemList"][0]["ItemSkills"], R"({"Morale":8.5})");
}

TEST_F(PreferenceKeys, AnAcceptedContractTakesItsStoredLinesOffTheCard) {
  // Comes first because it fills the card whose lines the accepted contract is then compared with.
  ASSERT_TRUE(Load::LoadAvailableContracts());
  Contracts& accepted = *gamemanager::AcceptedContractList.at(0);
  ASSERT_EQ(accepted.Owner().name, contract);
  // Refers to the object itself, since its address is compared after the readings.
  const ContractReward& shownReward = *accepted.RewardList.at(0);
  // A copy of the list, because the readings make the contract's own list longer.
  const Contracts::Products shown = accepted.ProductList();
  const std::size_t goods = shown.size();
  ASSERT_TRUE(Load::LoadAcceptedContracts());
  // The second reading shows that the lines are copied from the card's own each time: doubling
  // them would give four times the goods instead of three.
  ASSERT_TRUE(Load::LoadAcceptedContracts());

  // Each reading puts a reward line in front and the product lines behind.
  ASSERT_EQ(accepted.RewardList.size(), 3u);
  // Two lines put in front move the original from 0 to 2, and it must still be the same object.
  EXPECT_EQ(accepted.RewardList[2], &shownReward);
  ASSERT_EQ(accepted.ProductList().size(), 3 * goods);
  for (std::size_t i = 0; i < 3 * goods; ++i) {
    const ContractProduct& line = *accepted.ProductList()[i];
    const ContractProduct& like = *shown[i % goods];
    EXPECT_EQ(line.MaterialName, like.MaterialName);
    EXPECT_EQ(line.MaterialQuantity, like.MaterialQuantity);
    // Only the card's own lines have something on screen. The added ones carry data alone and stay
    // inactive, or they would show up as extra rows.
    EXPECT_EQ(line.ContractProductUI != nullptr, i < goods) << i;
    EXPECT_EQ(line.Owner().Active(), i < goods) << i;
  }
  for (int i = 0; i < 2; ++i) {
    const ContractReward& line = *accepted.RewardList[i];
    EXPECT_EQ(line.MoneyReward, shownReward.MoneyReward);
    EXPECT_EQ(line.EnergyReward, shownReward.EnergyReward);
    // Fails if either holds: a text attached to the line, or a line that is active.
    EXPECT_FALSE(line.MoneyRewardText || line.Owner().Active());
  }
  // A cross marks a place on the card without a product, so the count must follow the lines shown
  // and not the tripled list.
  const auto& crosses = accepted.ContractUI->CrossSigns;
  EXPECT_EQ(std::ranges::count_if(crosses, [](const auto& cross) { return cross->Active(); }),
            Contracts::kMostProducts - std::ssize(shown));
  // The screens go over every line.
  gamemanager::uiManagerObj->onClickContracts();
  game.Wait(0.5);
}

TEST_F(PreferenceKeys, ChestCardsAreFilledInWhereTheyLie) {
  ASSERT_TRUE(Load::LoadFleetTrain());
  // A named copy, because the search returns an iterator into it, which would have nothing to
  // point to if the list were a temporary.
  const auto trains = gamemanager::fleetTrainsList;
  FleetTrain& train =
      **std::ranges::find(trains, 1, [](const auto& each) { return each->TrainID; });
  RewardChest& chest = *train.RewardChestList.at(0);
  // A copy of the list but not of the cards, so that it can tell later whether the chest still
  // holds the same objects.
  const auto cards = chest.rewardsList;
  ASSERT_EQ(std::ssize(cards), Store().GetInt("FleetTrain_1_chest_0_rewardsCount"));
  ASSERT_GE(cards.size(), 1u);
  // Relies on train 1 being the first in the snapshot, whereas the live train was searched for.
  const Json saved = written["FleetTrainsList"][0]["RewardChestList"][0]["RewardsList"][0];
  EXPECT_EQ(cards[0]->rewardItemName, saved["RewardItemName"]);
  EXPECT_EQ(cards[0]->rewardBonusValue, saved["RewardBonusValue"]);
  const Ref<RewardItemUI> view = cards[0]->rewardItemUI;

  // Changes one value and takes away the skills, so that a second reading has something visible to
  // do on a card that is already filled.
  Store().SetString("FleetTrain_1_Chest_0_rewardBonusValue_0", "7.5");
  Store().SetInt("FleetTrain_1_Chest_0_itemSkillsCount_0", 0);
  ASSERT_TRUE(Load::LoadChestCards(train, chest));
  // Equal lists mean that no card was replaced, added or moved; the new values went into the old
  // objects.
  EXPECT_EQ(chest.rewardsList, cards);
  EXPECT_EQ(cards[0]->rewardBonusValue, 7.5);
  // A stored count of 0 has to empty the skills, not leave those of the first reading.
  EXPECT_TRUE(cards[0]->itemSkills.empty());
  EXPECT_EQ(cards[0]->itemLocation, RewardItemLocation::card);
  EXPECT_EQ(cards[0]->rewardItemUI, view);
  // Needed besides the line above, which two empty references would also satisfy.
  EXPECT_TRUE(view);
}

TEST_F(PreferenceKeys, ACarStoredWithoutAPictureTakesTheOneOnItsButton) {
  store& car = *gamemanager::storeList.at(0);
  UIStore& panel = *car.StoreUI;
  // Has to exist and differ from the present picture, or the first row below could not tell a
  // change from none.
  const Picture* other = LoadPicture("SelectedCarImages/StorePrefab_Sandstone");
  ASSERT_TRUE(other && other != panel.BuyButtonNormalImage);
  const Picture* kept = panel.BuyButtonNormalImage;
  // Takes away the stored picture name, so that the reader has to turn to the button.
  Store().DeleteAll();
  // The least that makes a bought car: a count, a timer and a flag. The numbered keys of the first
  // car carry 1, the others its name.
  Store().SetInt("storecount_1", 3);
  Store().SetFloat("storetimer_1", 2);
  Store().SetString("StoresProcessors_" + car.storeName, "False");
  // A button that shows a car for sale or none at all says nothing of a bought car.
  const struct {
    const Picture* shown;
    const Picture* taken;
  } cases[] = {{other, other}, {panel.BuyButtonLockedImage, kept}, {nullptr, kept}};
  for (const auto& [shown, taken] : cases) {
    // Put back for each row, because the first one replaces it with the other picture.
    panel.BuyButtonNormalImage = kept;
    panel.BuyButtonImage->picture = shown;
    ASSERT_TRUE(Load::LoadSavedStoreData(0));
    EXPECT_EQ(panel.BuyButtonNormalImage, taken) << (shown ? shown->name : "none");
  }
}

TEST_F(PreferenceKeys, TheLessonOnStocksIsWrittenAsThePhaseBeforeIt) {
  TutorialManager& tutorial = *gamemanager::tutorialManagerObj;
  // The lesson belongs to a tutorial that is still running, so the late game's state has to be
  // undone first.
  tutorial.TutorialHasEnded = false;
  tutorial.TutorialPhaseIndex = 5;
  tutorial.TutorialMessageIndex = 3;
  Save::SaveTutorial();
  // Phase 5 is stored as 4, and message 3 is not stored at all, since a place within phase 5 would
  // mean nothing in phase 4.
  EXPECT_EQ(Store().GetInt("Tutorials_TutorialPhaseIndex"), 4);
  EXPECT_FALSE(Store().HasKey("Tutorials_TutorialMessageIndex"));
}

}  // namespace
}  // namespace rv
