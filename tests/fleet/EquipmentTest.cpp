/*
 * Checks what worn gear does: how bonuses from several staff members combine in
 * FleetManager::fleetRewardCardBonusNameList, how the inventory screen equips, sells, marks and
 * scrolls items, and how a bonus reaches the figure it governs. Most cases set the scene with the
 * inherited Wear, which gives an item and equips it on the character of a given rank. SparseStaff
 * changes the game data first and launches afterwards. BonusReader takes one Reader per bonus and
 * compares its figure before and after a hat with that bonus is worn.
 */
#include "core/ProductSeller.h"
#include "core/store.h"
#include "core/storeupgrade.h"
#include "fleet/CEOManager.h"
#include "fleet/FleetFixture.h"
#include "journey/Contracts.h"
#include "persistence/SaveManager.h"
#include "platform/base/Numbers.h"
#include "platform/widgets/Label.h"

namespace rv {
namespace {

using enum RewardItemType;

class Equipment : public FleetFixture {
 protected:
  static double Bonus(std::string_view key) {
    return FleetManager::fleetRewardCardBonusNameList[key];
  }
  void OpenInventory() { game.Do("tap InventoryButton\nwait 0.3"); }
};

TEST_F(Equipment, RaisingBonusesAddUpAndAReplacedItemStopsCounting) {
  Wear(Hat("Trade Profit Bonus", 1.3));
  Wear(Gear(Feet, "Brogues", "Trade Profit Bonus", 1.6));
  Wear(Hat("Trade Profit Bonus", 1.2), "StaffDirector");
  Wear(Hat("Trade Profit Bonus", 0.9), "CEO");
  // The raises above 1 are summed over two ranks: 1 + 0.3 + 0.6 + 0.2 = 2.1. The CEO's 0.9 lies
  // below 1 and takes nothing away; counted, it would leave 2.0.
  EXPECT_DOUBLE_EQ(Bonus("Trade Profit Bonus"), 2.1);
  // This hat takes the place of the director's 1.3 one, so the trade bonus falls to 1 + 0.6 + 0.2
  // = 1.80.
  Wear(Hat("Train Engine", 2));
  EXPECT_EQ(game.Read("Bonus2"), "Trade Profit Bonus=1.80");
  EXPECT_EQ(game.Read("Bonus5"), "Train Engine=2.00");
}

TEST_F(Equipment, LoweringBonusesDiminishAndStopAtAHalf) {
  const std::string key = "Car Changer Bonus";
  Wear(Hat(key, 0.8));
  Wear(Gear(Feet, "Brogues", key, 0.75));
  // The values are not simply multiplied, which would give 0.6. The expected figure is 0.75 x
  // sqrt(0.8) = 0.6708, and the 0.9 hat brings a further factor of sqrt(0.9), giving 0.6364.
  EXPECT_NEAR(Bonus(key), 0.6708, 1e-4);
  Wear(Hat(key, 0.9), "StaffDirector");
  EXPECT_NEAR(Bonus(key), 0.6364, 1e-4);
  Wear(Hat(key, 0.6), "CEO");
  // Combined in the same way, 0.6 x sqrt(0.75 x 0.8 x 0.9) would be about 0.44, so the lower bound
  // of 0.5 takes over.
  EXPECT_EQ(Bonus(key), 0.5);
}

TEST_F(Equipment, TheCeoKeepsTheGainsOfHisLevels) {
  CEOManager::Instance->ceoLevel = 3;
  Wear(Hat(), "CEO");
  // The second hat replaces the first, so its 3 points must count once, and the gains of the
  // levels must not be multiplied in again when the skills are worked out anew.
  Wear(Hat(), "CEO");
  Wear(Hat(), "StaffDirector");
  const SkillMap& skills = gamemanager::GetCharacter(CharacterRankLevel::CEO)->characterSkillsList;
  // 10 plus the hat's 3, times 1.21, which is 1.1 twice over for the two levels above the first.
  EXPECT_NEAR(skills.at(SkillType::Morale), 13 * 1.21, 1e-5);
  // Less than a point adds nothing.
  EXPECT_NEAR(skills.at(SkillType::Barter), 10 * 1.21, 1e-5);
  // Wear showed the Staff Director last, so that is the selected character, and no level factor
  // applies there.
  EXPECT_EQ(Character::selectedCharacter->characterSkillsList.at(SkillType::Morale), 13);
}

TEST_F(Equipment, WeaponsHaveTheirOwnPlaceAndReplacingAsksFirst) {
  for (const char* name : {"Mind Reader", "Pocket Watch", "Wrist Rocket"}) {
    Give(Gear(Accessorries, name));
  }
  OpenInventory();
  const auto& worn = Character::selectedCharacter->characterEquippedAccessoriesList;
  // Equipping takes the item out of the grid, so Tile_0 is in turn Mind Reader, Pocket Watch and
  // Wrist Rocket. Selecting the last one already lights the first accessory slot, where it would
  // replace Mind Reader.
  game.Do("tap Tile_0\ntap EquipButton\ntap Tile_0\ntap EquipButton\ntap Tile_0");
  EXPECT_TRUE(game.finger().Sees("Accessorries1_Slot/SlotSelectedEffect"));
  game.Do("tap EquipButton\nwait 0.3\ntap ReminderCloseButton\nwait 0.5\nexpect ItemCount 1/25");
  EXPECT_EQ(worn[0]->rewardItemName, "Mind Reader");
  // The count drops to 0 on agreement: the replaced Mind Reader does not come back to the
  // inventory.
  game.Do("tap EquipButton\nwait 0.3\ntap ReminderMainButton\nexpect ItemCount 0/25");
  EXPECT_EQ(worn[0]->rewardItemName, "Wrist Rocket");
  EXPECT_EQ(worn[1]->rewardItemName, "Pocket Watch");
}

TEST_F(Equipment, ASlotShowsWhatIsWornButOffersNoAction) {
  Wear(Hat());
  OpenInventory();
  game.Tap("Head_Slot");
  EXPECT_EQ(game.Read("BonusAmount"), "% 25.0");
  EXPECT_EQ(game.Read("Skill1Number"), "3");
  EXPECT_FALSE(game.finger().Sees("SellItemButton"));
  game.Tap("Accessorries1_Slot");
  EXPECT_EQ(game.Read("BonusAmount"), "Empty");
  // Both accessory slots hold the same type of item, so the mark must follow the tapped slot and
  // not the type.
  EXPECT_FALSE(game.finger().Sees("Accessorries2_Slot/SlotSelectedEffect"));
  game.Do("tap StatsButton\nwait 0.3\nexpect MoraleStat Morale=13\ntap NextCharacter");
  EXPECT_EQ(game.Read("CharacterRank"), "Staff Director");
  EXPECT_EQ(game.Read("MoraleStat"), "Morale=10");
}

TEST_F(Equipment, TheStaffArrowsGoNoFurtherThanTheFirstAndTheLast) {
  OpenInventory();
  // Taps an arrow until it can no longer be tapped and returns the number of taps. The limit of 10
  // ends the loop should the arrow never give out.
  const auto walk = [this](const char* arrow) {
    int steps = 0;
    for (; steps < 10 && game.finger().CanTap(arrow); ++steps) game.Do(std::string("tap ") + arrow);
    return steps;
  };
  walk("PreviousCharacter");
  EXPECT_EQ(gamemanager::characterIndex, 0);
  EXPECT_EQ(walk("NextCharacter"), std::ssize(gamemanager::characterList) - 1);
  EXPECT_FALSE(game.finger().CanTap("NextCharacter"));
  EXPECT_TRUE(game.finger().CanTap("PreviousCharacter"));
}

TEST_F(Equipment, ItemsSellForEnergyByLevel) {
  OpenInventory();
  using enum RewardItemLevel;
  for (const auto& [level, price] : {std::pair{normal, 1}, {rare, 2}, {epic, 5}, {legendary, 10}}) {
    RewardItem hat = Hat();
    hat.itemLevel = level;
    Give(hat);
    // Cleared in each round, so that the pool afterwards holds the price of this one sale.
    Energy() = 0;
    game.Do("tap Tile_0\ntap SellItemButton\nwait 0.3\ntap ReminderMainButton");
    EXPECT_EQ(Energy(), price);
    EXPECT_THAT(Items(), testing::IsEmpty());
  }
}

TEST_F(Equipment, OnlyTheSelectedOfTwoItemsWithOneIdentifierIsMarked) {
  Give(Hat(), 2);
  // Removing the first of two hats and adding a third makes the newcomer share the identifier of
  // the one that stayed. The assertion below stops the test if that ceases to hold, since the
  // marks would then prove nothing.
  InventoryManager::RemoveFromInventoryList(Items()[0]);
  Give(Hat());
  ASSERT_EQ(Items()[0]->rewardItemID, Items()[1]->rewardItemID);
  OpenInventory();
  game.Tap("Tile_1");
  EXPECT_TRUE(game.finger().Sees("Tile_1/SelectedMark"));
  EXPECT_FALSE(game.finger().Sees("Tile_0/SelectedMark"));
}

TEST_F(Equipment, TheGridOpensOnTheNewestItemsAndStepsRowByRow) {
  // Thirteen hats leave two steps between the ends of the grid, with a middle view that has
  // neither Tile_0 nor Tile_12.
  Give(Hat(), 13);
  OpenInventory();
  EXPECT_TRUE(game.finger().Sees("Tile_12"));
  // Each end of the grid takes away the button that leads beyond it.
  EXPECT_FALSE(game.finger().CanTap("ScrollDown"));
  game.Tap("ScrollUp");
  EXPECT_FALSE(game.finger().Sees("Tile_0") || game.finger().Sees("Tile_12"));
  EXPECT_TRUE(game.finger().CanTap("ScrollDown"));
  game.Tap("ScrollUp");
  EXPECT_TRUE(game.finger().Sees("Tile_0"));
  EXPECT_FALSE(game.finger().CanTap("ScrollUp"));
}

/// Staff whose game data names a head, legs, feet and one accessory place, but no torso.
class SparseStaff : public Equipment {
 protected:
  void SetUp() override {
    // The hook has to be set before Equipment::SetUp, which launches the game. Torso becomes the
    // tag Neck, which yields no place, and the second accessory tag is dropped.
    game.prepare = [](Engine& engine) {
      std::string text = engine.resources.FindText("GameData/Railvault").value();
      text = ReplaceAll(ReplaceAll(text, "<Torso/>", "<Neck/>"), "<Accessorie2/>", "");
      engine.resources.ReplaceText("GameData/Railvault", text);
    };
    Equipment::SetUp();
  }
  static Character& Director() {
    return *gamemanager::GetCharacter(CharacterRankLevel::FleetDirector);
  }
};

TEST_F(SparseStaff, EachNamedPlaceIsMadeEmptyAndTheRestIsWornAndKept) {
  Character& director = Director();
  std::vector<RewardItemType> places;
  for (const auto& [type, item] : director.characterEquippedItemList) places.push_back(type);
  EXPECT_THAT(places, testing::ElementsAre(Head, Legs, Feet));
  EXPECT_EQ(director.characterEquippedAccessoriesList.size(), 1u);
  EXPECT_THAT(director.isEquippedAccessoriesSlotFull, testing::ElementsAre(false));
  for (const auto& [type, full] : director.isEquippedItemSlotFull) EXPECT_FALSE(full);

  Wear(Gear(Torso, "Boiler Plate"), "CEO");
  OpenInventory();
  // The CEO's boiler plate is not shown in a place that the director lacks.
  gamemanager::uiManagerObj->ShowCharacterOnButtonClick("FleetDirector");
  game.Tap("Torso_Slot");
  EXPECT_EQ(game.Read("BonusAmount"), "Empty");
  // Wearing creates places that the game data did not name: Torso joins the map, and Pocket Watch
  // goes to index 1, so the list grows from one entry to two. The relaunch shows that both are
  // saved.
  Wear(Gear(Torso, "Dress Uniform"));
  Wear(Gear(Accessorries, "Pocket Watch"));
  game.Relaunch();
  // Looked up again, because the reference taken at the start belongs to the game before the
  // relaunch.
  const auto& accessories = Director().characterEquippedAccessoriesList;
  ASSERT_EQ(accessories.size(), 2u);
  EXPECT_EQ(accessories[1]->rewardItemName, "Pocket Watch");
  EXPECT_EQ(Director().characterEquippedItemList.ValueOr(Torso, nullptr)->rewardItemName,
            "Dress Uniform");
}

// Each bonus, once worn, changes the figure that it governs.

struct Reader {
  std::string bonus;
  double value;
  // The figure with the bonus divided by the figure without it, such as 0.5 where a value of 2
  // halves the use of energy.
  double expectedRatio;
  // Called twice in one test, so it has to set up again whatever its first call used up.
  double (*figure)(TestGame&);
};

void PrintTo(const Reader& reader, std::ostream* out) { *out << reader.bonus; }

store& FirstCar() { return *gamemanager::storeList[0]; }

double CarProfit(TestGame&) { return FirstCar().CalculateStoreProfit(); }

double StationBonus(TestGame&) {
  gamemanager::AddStationLevelBonus(10);
  return gamemanager::RewardStationBonus();
}

double SaleMoney(TestGame&) {
  ProductSeller& seller = *gamemanager::sellerList[0];
  gamemanager::AddPoolCrafts(seller.ProductName, 1000);
  gamemanager::SetProductSeller(seller);
  seller.PercentageSelected = 100;
  // Emptied just before the sale, so what it holds afterwards is the takings.
  gamemanager::currentBalance = 0;
  gamemanager::SellItems();
  return gamemanager::currentBalance;
}

double ContractMoney(TestGame&) {
  return gamemanager::AvailableContractsList[0]->CalculateMoneyReward();
}

// Puts a handmade save in SaveManager::LoadedData and marks the car as managed and running. The
// calculation has to set idleprofits afresh: added up over two calls, the ratio would be 2.5 and
// not 1.5.
double OfflineProfit(TestGame&) {
  store& car = FirstCar();
  car.managerUnlocked = car.StartTimer = true;
  car.ProcessorStopped = false;
  const auto saved = std::make_shared<SaveManager>();
  saved->Multi = 1;
  saved->TrainTimeRemaining = 600;
  SaveManager::LoadedData = saved;
  car.CalculateIdleProfit(300, 0);
  return gamemanager::idleprofits;
}

double EnergyBurnt(TestGame& game) {
  CalculationScript& journey = *gamemanager::Calculations;
  // The first call sets the train going; at the second it is already on its way and this part is
  // skipped. Both then measure from an energy of 50.
  if (journey.TrainIsOnStation) {
    gamemanager::uiManagerObj->onShowMain();
    game.Do("tap StationSelectorBtn\nwait 0.5\ntap DepartButton\nwait 15");
    journey.SetEnergy(50);
    game.Wait(0.1);
    game.finger().Slide(journey.EnergyMultiplier->Owner().name, 1.4f);
  }
  journey.SetEnergy(50);
  game.Wait(2);
  return 50 - journey.Energy();
}

double CompanyValue(TestGame&) { return gamemanager::CalculateCompanyValue(); }

double UpgradePrice(TestGame&) {
  gamemanager::currentBalance = 1e9;
  // Set on each call, so that an earlier upgrade cannot shift the starting cost. The balance drops
  // by 1000 without the bonus and by 800 with 0.8.
  FirstCar().StoreUpgrade->upgradeCost = 1000;
  FirstCar().UpgradeStoreUpgrade();
  return 1e9 - gamemanager::currentBalance;
}

double TripTime(TestGame&) {
  FleetTrain& train = *gamemanager::fleetTrainsList[0];
  FleetManager::AddTicket(TicketType::normal, 1);
  // The duration is chosen anew, so the bonus acts on the full two hours: 7200 seconds become
  // 5760.
  train.SelectTimeDuration(2);
  train.StartTrainTimerReward();
  return train.TrainRewardTime();
}

double CarChangePrice(TestGame& game) {
  gamemanager::storeList[1]->storeCount = 1;
  gamemanager::storeList[1]->customStoreCost = 500;
  gamemanager::uiManagerObj->onShowMain();
  gamemanager::uiManagerObj->onClickCarChanger();
  gamemanager::uiManagerObj->ShowSelectedAvailableCar();
  return ParseDouble(game.Read("BuyAmount").substr(1)).value();
}

class BonusReader : public FleetFixture, public testing::WithParamInterface<Reader> {
 protected:
  double Figure() {
    // Assigning through the base class resets the generator in place: the game holds this same
    // object, and the queue of dictated rolls is left alone. Both readings start from a new
    // RandomSource, to keep chance out of the ratio.
    static_cast<RandomSource&>(*dice) = RandomSource();
    return GetParam().figure(game);
  }
};

TEST_P(BonusReader, FeelsTheBonus) {
  const double plain = Figure();
  Wear(Hat(GetParam().bonus, GetParam().value));
  EXPECT_NEAR(Figure() / plain, GetParam().expectedRatio, 0.01);
}

// Values below 1 are used where the bonus lowers a price or a time. The last argument names the
// cases without spaces, which GoogleTest does not accept in a name: Train Engine becomes
// TrainEngine.
INSTANTIATE_TEST_SUITE_P(, BonusReader,
                         testing::Values(Reader{"Total Income Bonus", 1.5, 1.5, CarProfit},
                                         Reader{"Station Reward Bonus", 1.5, 1.5, StationBonus},
                                         Reader{"Trade Profit Bonus", 1.5, 1.5, SaleMoney},
                                         Reader{"Contract Rewards Bonus", 1.5, 1.5, ContractMoney},
                                         Reader{"Offline Reward Bonus", 1.5, 1.5, OfflineProfit},
                                         Reader{"Train Engine", 2, 0.5, EnergyBurnt},
                                         Reader{"Company Value Bonus", 1.5, 1.5, CompanyValue},
                                         Reader{"Train Upgrade Bonus", 0.8, 0.8, UpgradePrice},
                                         Reader{"Fleet Speed Bonus", 0.8, 0.8, TripTime},
                                         Reader{"Car Changer Bonus", 0.8, 0.8, CarChangePrice}),
                         [](const auto& each) { return ReplaceAll(each.param.bonus, " ", ""); });

}  // namespace
}  // namespace rv
