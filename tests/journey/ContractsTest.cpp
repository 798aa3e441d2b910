/*
 * Follows contracts from the draw of an offer to its delivery: tiers, quantities and rewards are
 * worked out, offers are accepted, declined, refreshed and finished, and cards, badges and
 * countdown are read back from the screen. ContractsTest reaches the game through its global
 * lists, and Rewrite turns a random offer into one with known terms. LoadedDice fixes real-number
 * draws where an exact result is wanted. Short waits let the screen catch up with the state before
 * it is checked.
 */
#include <gmock/gmock.h>

#include <optional>
#include <set>

#include "core/Factory.h"
#include "core/LoadGameData.h"
#include "core/gamemanager.h"
#include "fleet/FleetManager.h"
#include "journey/CalculationScript.h"
#include "journey/Contracts.h"
#include "journey/UIContracts.h"
#include "platform/base/Strings.h"
#include "platform/widgets/Image.h"
#include "support/TestGame.h"
#include "ui/UIManager.h"

namespace rv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Cargo = std::vector<std::pair<std::string, double>>;

/// Draws as usual, unless a real number is dictated.
class LoadedDice : public RandomSource {
 public:
  // A dictated value is returned for every draw until it is changed, without a look at the range.
  float Float(float low, float high) override {
    return dictated ? *dictated : RandomSource::Float(low, high);
  }
  std::optional<float> dictated;
};

class ContractsTest : public testing::Test {
 protected:
  ContractsTest() {
    game.host.random = dice;
    game.LaunchPastTutorial();
  }

  static CalculationScript& Journey() { return *gamemanager::Calculations; }
  // The place is an index from 0 and not a ContractID; after a refresh or a relaunch the same
  // place can hold another card.
  static Contracts& Card(int place) { return *gamemanager::AvailableContractsList.at(place); }
  static void NewOffers() { UIManager::instance->RefreshContractsWithoutEnergy(); }

  /// Makes that offer pay $3,500 and 12 energy for the cargo.
  static Contracts& Rewrite(int place, const std::string& city, const Cargo& cargo) {
    // Acceptance is left as it is, so a contract that has already been accepted can be given new
    // terms too.
    Contracts& contract = Card(place);
    contract.DestinationStation = city;
    contract.ClearProducts();
    contract.ClearRewards();
    for (const auto& [good, quantity] : cargo) contract.LoadNewContractProduct(good, quantity);
    contract.LoadNewContractReward(3500, 12);
    return contract;
  }

  // Lists the badges that are lit, so a comparison with one word also proves that the other two
  // are dark.
  static std::string Badges() {
    const UIManager& ui = *UIManager::instance;
    return Format("{}{}{}", ui.ContractsBtnEmptySlotSignalImage->Active() ? "offer " : "",
                  ui.ContractsBtnAcceptedSignalImage->Active() ? "accepted " : "",
                  ui.ContractsBtnSignalImage->Active() ? "deliverable " : "");
  }

  void Open() { game.Do("tap ContractsButton\nwait 0.4"); }
  bool Sees(const std::string& target) { return game.finger().Sees(target); }

  std::shared_ptr<LoadedDice> dice = std::make_shared<LoadedDice>();
  TestGame game;
};

TEST_F(ContractsTest, RewardGrowsWithTierDistanceQuantityAndBonus) {
  const auto reward = [](const Cargo& cargo) {
    Contracts& contract = *Object::Instantiate(Contracts::kCardTemplate)->Get<Contracts>();
    contract.TierLevel = 2;
    contract.distanceBonus = 27;
    contract.ProductCount = static_cast<int>(cargo.size());
    for (const auto& [good, quantity] : cargo) {
      const auto line = Object::Instantiate(Contracts::kProductTemplate)->Get<ContractProduct>();
      line->MaterialName = good;
      line->MaterialQuantity = quantity;
      contract.AddIngredientProduct(*line);
    }
    // The reward is made once for the whole cargo: one for each line would leave two in the list.
    EXPECT_EQ(contract.RewardList.size(), 1u);
    return std::pair(contract.RewardList.at(0)->MoneyReward, contract.RewardList[0]->EnergyReward);
  };
  EXPECT_EQ(reward({{"steel", 25}}), std::pair(4'050'000'000.0, 2.0));
  FleetManager::fleetRewardCardBonusNameList.at("Contract Rewards Bonus") = 1.5;
  // 4 x 25 x (625,000 x 3 + 1,000,000 x 5) x 27 x 1.5
  EXPECT_EQ(reward({{"steel", 25}, {"wood", 50}}), std::pair(27'843'750'000.0, 4.0));
}

TEST_F(ContractsTest, TheQuantityFactorStaysWithinOneAndFiveWhateverTheShareholders) {
  gamemanager::ShareholderMultiplier = 0.001f;
  // The most asked for is 50 x the shareholder factor, or 50 while that factor is below 1.
  for (const auto& [shareholders, quantity, factor] : {std::tuple{0, 25.0, 3.f},
                                                       {1, 25.0, 3.f},
                                                       {999, 25.0, 3.f},
                                                       {3000, 75.0, 3.f},
                                                       {1012, 51.0, 5.f}}) {
    // With 0.001 per shareholder, 999 still leave the most at 50, and 25 is half of it: 1 + 4 x
    // 0.5 = 3. 3000 make it 150, with 75 as the half. 1012 make it 50.6, so 51 lies above the most
    // and would give a little over 5 without the upper bound.
    gamemanager::activeShareholders = shareholders;
    Contracts& contract = Rewrite(0, "Paris", {{"steel", quantity}});
    contract.CalculateIndividualMultiplier("steel");
    EXPECT_FLOAT_EQ(contract.productAmountMultiplier.at("steel"), factor) << shareholders;
  }
}

TEST_F(ContractsTest, TierBoundsBelongToTheLowerTier) {
  for (const auto& [draw, tier] : {std::pair{0.951f, 4}, {0.95f, 3}, {0.8f, 2}, {0.5f, 1}}) {
    dice->dictated = draw;
    EXPECT_EQ(Card(0).CalculateTierLevel(), tier);
    // The stars follow when the game next runs, so it has to run a moment before they are counted.
    game.Wait(0.05);
    EXPECT_EQ(Card(0).ContractUI->TierStarsPanel->ChildCount(), tier);
  }
}

TEST_F(ContractsTest, QuantitiesFollowOfficesAndShareholders) {
  for (const auto& [offices, lower, upper] :
       {std::tuple{0, 5.f, 50.f}, {7, 1e5f, 1e6f}, {8, 5e5f, 2.5e6f}, {13, 5e5f, 1e9f}}) {
    gamemanager::BoughtOfficesCount = offices;
    EXPECT_EQ(gamemanager::GetRandeomMaterialQuantityLimit().lower, lower);
    EXPECT_EQ(gamemanager::GetRandeomMaterialQuantityLimit().upper, upper);
  }
  gamemanager::ShareholderMultiplier = 0.001f;
  // Halves go to the even neighbour: 24.5 becomes 24 and 25.5 becomes 26. With 0.001 per
  // shareholder, 3000 triple 20 to 60, while 10 would give a factor of 0.01, which counts as 1 and
  // leaves 20.
  for (const auto& [draw, shareholders, quantity] :
       {std::tuple{24.5f, 0, 24}, {25.5f, 0, 26}, {20.f, 3000, 60}, {20.f, 10, 20}}) {
    dice->dictated = draw;
    gamemanager::activeShareholders = shareholders;
    EXPECT_EQ(Contracts::SetRandomMaterialQuantity(), quantity);
  }
}

TEST_F(ContractsTest, OffersAskForWhatTheCompanyCanMakeAndLeaveNothingBehind) {
  std::set<std::string> cities;
  std::set<std::string> goods;
  // Sixty rounds give the random draw room to show all seven cities and the goods of every
  // unlocked factory.
  for (int round = 0; round < 60; ++round) {
    NewOffers();
    std::set<int> identifiers;
    for (const auto& contract : gamemanager::AvailableContractsList) {
      identifiers.insert(contract->ContractID);
      cities.insert(contract->DestinationStation);
      std::set<std::string> own;
      for (const auto& line : contract->ProductList()) own.insert(line->MaterialName);
      // A good drawn twice for one contract would make the set smaller than ProductCount.
      ASSERT_EQ(std::ssize(own), contract->ProductCount);
      goods.merge(own);
    }
    ASSERT_THAT(identifiers, ElementsAre(1, 2, 3, 4));
  }
  EXPECT_THAT(cities,
              ElementsAre("Amsterdam", "Berlin", "Lisbon", "Paris", "Prague", "Vienna", "Warsaw"));
  for (const auto& factory : gamemanager::factoryList) {
    // Checked in both directions: goods of unlocked factories must turn up, and those of locked
    // ones must not.
    EXPECT_EQ(goods.contains(ToLower(factory->FinalProductName)), factory->factoryUnlocked);
  }
  game.Wait(0.05);
  EXPECT_EQ(UIManager::instance->AvailableContractsListPanel->ChildCount(), 4);
  EXPECT_EQ(Card(0).ContractDestinationBonus("Amsterdam"), 27);
}

TEST_F(ContractsTest, AnOfferFromTheGameDataPaysToo) {
  // Empty tags leave the identifier, tier, city and goods to be filled in by the game. The offer
  // is added after the four drawn ones, hence Card(4).
  gamemanager::loadGameDataObj->LoadAvailableContractNode(
      XmlElement::Parse("<c><ContractID/><Tierlevel/><DestinationStation/><Details>Rush</Details>"
                        "<Products/></c>")
          .children.at(0));
  EXPECT_EQ(Card(4).ContractDetails, "Rush");
  EXPECT_GT(Card(4).RewardList.at(0)->MoneyReward, 0);
}

TEST_F(ContractsTest, AtMostThreeAreAcceptedAndEachOnce) {
  Open();
  const int identifier = Card(0).ContractID;
  game.Tap("0/StartContractBtn");
  Card(0).StartContract();
  game.Wait(0.1);
  // Accepting multiplies the identifier by 5. The button and the direct call together must do this
  // once; twice would make it 25 times.
  EXPECT_EQ(Card(0).ContractID, 5 * identifier);
  EXPECT_EQ(game.Read("0/CancelContractBtn/CancelContractBtnText"), "Abort");
  EXPECT_FALSE(Sees("ContractsMessageText"));

  for (const int place : {1, 2, 3}) Card(place).StartContract();
  // Place 3 would be the fourth contract and is refused. The message is still there after 4.9
  // seconds and gone by 5.2.
  game.Wait(4.9);
  EXPECT_EQ(gamemanager::AcceptedContractList.size(), 3u);
  EXPECT_TRUE(Card(3).IsOffered());
  EXPECT_EQ(game.Read("ContractsMessageText"), "You can't have more than 3 contracts accepted");
  game.Wait(0.3);
  EXPECT_FALSE(Sees("ContractsMessageText"));
}

TEST_F(ContractsTest, OnlyAnOfferCanBeAccepted) {
  Open();
  game.Tap("0/BackgroundImage");
  EXPECT_EQ(game.Read("SC_DestinationText"), Card(0).DestinationStation);
  EXPECT_TRUE(Sees("SC_StartContractBtn"));
  game.Tap("0/CancelContractBtn");
  EXPECT_TRUE(Sees("0/WaitingObject"));
  EXPECT_FALSE(Sees("SC_StartContractBtn"));
  // A declined card is in its waiting state, so the direct call has no effect.
  Card(0).StartContract();
  EXPECT_FALSE(Card(0).ContractAccepted);
  EXPECT_THAT(gamemanager::AcceptedContractList, IsEmpty());
}

TEST_F(ContractsTest, ADeliveryTakesTheGoodsAndPaysOnce) {
  Contracts& contract = Rewrite(0, "Madrid", {{"steel", 5}, {"wood", 3}});
  game.Wait(0.3);
  EXPECT_EQ(Badges(), "offer ");
  contract.StartContract();
  game.Wait(0.3);
  EXPECT_EQ(Badges(), "accepted ");
  gamemanager::craftingPool.at("steel") = 9;
  gamemanager::craftingPool.at("wood") = 3;
  game.Wait(0.3);
  EXPECT_EQ(Badges(), "deliverable ");

  Open();
  // On the card the money stands in EnergyReward, shortened from 3500 to $4K, and the energy in
  // MoneyReward; the details panel shows the money as $3.50K.
  EXPECT_EQ(game.Read("0/RewardsPanel/EnergyReward"), "$4K");
  EXPECT_EQ(game.Read("0/RewardsPanel/MoneyReward"), "12");
  EXPECT_EQ(game.Read("SC_MoneyRewardText"), "$3.50K");
  const double balance = gamemanager::currentBalance;
  game.Tap("SC_FinishContractBtn");
  EXPECT_FALSE(Sees("DetailsPanel"));
  // A second finish on the same contract must do nothing: the balance grows by 3500 once, and 9 -
  // 5 = 4 steel remain.
  contract.FinishContract();
  EXPECT_EQ(gamemanager::currentBalance, balance + 3500);
  EXPECT_EQ(Journey().EnergyPoolStorage, 12);
  EXPECT_EQ(gamemanager::StockOf("steel"), 4);
  EXPECT_EQ(gamemanager::StockOf("wood"), 0);
  EXPECT_EQ(contract.ContractID, 0);
  EXPECT_THAT(gamemanager::AcceptedContractList, IsEmpty());
}

TEST_F(ContractsTest, ARefusedDeliverySaysWhatIsMissing) {
  Card(0).StartContract();
  gamemanager::craftingPool.at("steel") = 9;
  Open();
  for (const auto& [city, quantity, message] :
       {std::tuple{"Paris", 9, "You need to be stopped at the correct station"},
        {"Madrid", 10, "You don't have enough materials in your stocks"},
        {"Paris", 10, "Not in the correct station \n& not enough materials"}}) {
    // The stock is 9 steel in Madrid: 9 for Paris fails on the station, 10 for Madrid on the
    // goods, and 10 for Paris on both.
    Rewrite(0, city, {{"steel", quantity}});
    game.Do("tap 0/FinishContractBtn\nwait 0.9");
    EXPECT_EQ(game.Read("ReminderText"), message);
    game.Do("tap ReminderCloseButton\nwait 0.3");
    EXPECT_EQ(gamemanager::StockOf("steel"), 9);
    EXPECT_TRUE(Card(0).ContractAccepted);
  }
}

TEST_F(ContractsTest, SettingOffIsNotArriving) {
  Contracts& contract = Rewrite(0, "Barcelona", {{"steel", 5}});
  gamemanager::craftingPool.at("steel") = 5;
  contract.StartContract();
  Journey().SelectStation();
  game.Wait(0.5);
  EXPECT_FALSE(contract.ContractUI->CheckContractCompleteness());
  contract.FinishContract();
  EXPECT_TRUE(contract.ContractAccepted);
  // Long enough for the trip to end. The goods were in stock all along, so arrival alone makes the
  // contract complete.
  game.Wait(305);
  EXPECT_TRUE(contract.ContractUI->CheckContractCompleteness());
}

TEST_F(ContractsTest, APaidRefreshCostsTenEnergyAndSparesAcceptedContracts) {
  // A Ref turns false once its object is destroyed, which shows whether a card was replaced or
  // kept.
  const Ref<Contracts> offer = &Card(0);
  const Ref<Contracts> accepted = &Card(1);
  const Ref<Contracts> declined = &Card(3);
  accepted->StartContract();
  declined->CancelContract();
  Open();
  const char* refresh = "tap RefreshContractsButton\nwait 0.3\ntap ReminderMainButton\nwait 0.3";
  // Just under the price of 10, so the refresh is refused and the offers stay.
  Journey().EnergyPoolStorage = 9.9f;
  game.Do(refresh);
  EXPECT_EQ(game.Read("ReminderText"), "Not Enough Energy");
  EXPECT_TRUE(offer);

  Journey().EnergyPoolStorage = 10;
  game.Do("tap ReminderCloseButton\nwait 0.3");
  game.Do(refresh);
  EXPECT_EQ(Journey().EnergyPoolStorage, 0);
  EXPECT_FALSE(offer || declined);
  // The accepted contract moves from place 1 to the top, and three new offers fill up the four.
  EXPECT_EQ(&Card(0), accepted.Get());
  EXPECT_EQ(gamemanager::AvailableContractsList.size(), 4u);
  EXPECT_TRUE(Card(3).IsOffered());
}

TEST_F(ContractsTest, OnlyAListedCardIsFoundForARefresh) {
  const UIManager& ui = *UIManager::instance;
  EXPECT_EQ(ui.GetContract(Card(2)).Get(), &Card(2));
  Contracts& stray = *Object::Instantiate(Contracts::kCardTemplate)->Get<Contracts>();
  // The same identifier on another object must not match: the lookup has to find the card itself.
  stray.ContractID = Card(2).ContractID;
  EXPECT_EQ(ui.GetContract(stray).Get(), nullptr);
}

TEST_F(ContractsTest, TheCountdownRunsOnlyWithTheTopOfferClosedAndNoneAccepted) {
  Journey().SetContractRefreshTime(3);
  // The top offer is still open, so nothing is counted down here. In the next wait an accepted
  // contract holds the time at 3.
  game.Wait(5);
  Card(1).StartContract();
  const Ref<Contracts> declined = &Card(0);
  declined->CancelContract();
  game.Wait(5);
  EXPECT_EQ(Journey().ContractRefreshTime(), 3);

  Card(1).CancelContract();
  // With both conditions met, 2.8 of the 3 seconds pass without a refresh, and 3.2 bring it.
  game.Wait(2.8);
  EXPECT_TRUE(declined);
  game.Wait(0.4);
  EXPECT_FALSE(declined);
  EXPECT_TRUE(Card(0).IsOffered() && Card(1).IsOffered());
  // The new top offer is open, so the fresh countdown stands still near its start.
  EXPECT_GT(Journey().ContractRefreshTime(), 14.9);
}

TEST_F(ContractsTest, CountdownTexts) {
  Open();
  // Below an hour the text has minutes and seconds, with the fraction dropped and zero seconds
  // left out. From an hour on it has hours and minutes, and from a day on days and hours: 93600
  // seconds are 26 hours, thus 1:02.
  for (const auto& [seconds, text] : {std::pair{119.5f, " 1M:59S"},
                                      {60, " 1M"},
                                      {14.99f, " 0M:14S"},
                                      {3600, " 1"},
                                      {5400, " 1:30"},
                                      {93600, " 1:02"}}) {
    Journey().SetContractRefreshTime(seconds);
    EXPECT_EQ(game.Read("ContractsRefreshTimeText"), text);
  }
}

TEST_F(ContractsTest, ALetterIsTypedAndIsWholeOncePutAway) {
  // Two seconds pass with the panel closed. Typing must not begin in that time, or more than the
  // expected 10 to 40 characters could be there.
  game.Wait(2);
  game.Do("tap ContractsButton\nwait 1.2");
  const std::string typed = game.Read("0/Details/ContractStoryText");
  EXPECT_THAT(typed.size(), testing::AllOf(testing::Gt(10u), testing::Lt(40u)));
  EXPECT_TRUE(Card(0).contractStory.starts_with(typed));
  game.Do("tap ContractsButton\nwait 0.1\ntap ContractsButton\nwait 0.1");
  EXPECT_EQ(game.Read("0/Details/ContractStoryText"), Card(0).contractStory);
}

TEST_F(ContractsTest, ACardForTheTrainsOwnCityHasEmptyBracketsForItsTripTime) {
  Rewrite(0, "Madrid", {{"gold", 1}});
  Open();
  EXPECT_EQ(game.Read("0/Details/ContractDetailsDestinationText"), "Madrid ()");
}

TEST_F(ContractsTest, ContractsComeBackFromASave) {
  Rewrite(1, "Paris", {{"steel", 5}, {"oil", 7}}).StartContract();
  Card(2).CancelContract();
  // Copied before the relaunch, which replaces the cards.
  const std::string client = Card(1).contractAvatar->name;
  const std::string letter = Card(1).contractStory;
  game.Relaunch();
  game.Wait(1);
  // Compares addresses: the accepted list must hold the very card of the offers list and not a
  // second one built from the save.
  ASSERT_THAT(gamemanager::AcceptedContractList, ElementsAre(&Card(1)));
  game.Do("tap ContractsButton\nwait 1");
  EXPECT_EQ(Card(1).ContractUI->contractAvatar->PictureName(), client);
  EXPECT_EQ(game.Read("1/Details/ContractStoryText"), letter);
  EXPECT_EQ(game.Read("1/Details/ContractDetailsDestinationText"), "Paris (30M)");
  EXPECT_EQ(game.Read("1/ProductsPanel/1/MaterialQuantity"), "7");
  EXPECT_EQ(Card(1).ContractUI->ProductsPanel->GetAllInChildren<ContractProduct>().size(), 2u);
  EXPECT_TRUE(Sees("2/WaitingObject"));
}

TEST_F(ContractsTest, TheLongestTermsFit) {
  Contracts& contract =
      Rewrite(0, "Amsterdam", {{"mechatronics", 9.999e17}, {"future wear", 999e6}, {"oil", 5}});
  // Set directly, past the usual calculation, to have a very wide amount on the card together with
  // four stars.
  contract.RewardList[0]->MoneyReward = 999.99e45;
  contract.InstantiateTierLevelStars(4);
  contract.StartContract();
  game.Do("tap ContractsButton\nwait 1\ntap 0/BackgroundImage");
  // Every letter is tried, since the one drawn for this card need not be the longest.
  for (const char* letter : UIContracts::contractStory) {
    contract.ContractUI->contractStoryText->text = letter;
    EXPECT_THAT(game.Overflowing(), IsEmpty());
  }
  game.Do("tap CompanyButton\nwait 0.4\ntap ContractsTab");
  EXPECT_THAT(game.Overflowing(), IsEmpty());
}

}  // namespace
}  // namespace rv
