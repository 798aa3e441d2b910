/*
 * Follows the rewards of a train trip from its chests to the cards in them and on to the balance,
 * the energy and the inventory. The first tests replace the dice with fixed rolls and call
 * FleetManager directly to count odds and values. The others complete a trip, claim it, open
 * chests and take cards by tapping, and break off at awkward moments by closing a panel or
 * restarting. A trip's reward is over only when the last card of its last chest is taken.
 */
#include "core/store.h"
#include "fleet/FleetFixture.h"

namespace rv {
namespace {

using Counts = std::array<int, 4>;

class Chests : public FleetFixture {
 protected:
  void OpenChest(int index) {
    // The waits let the chests be made first and then the cards, both of which are spread over
    // time.
    game.Do(Format("tap ClaimButton\nwait 1\ntap ChestArea/Chest_{}\nwait 1.5", index));
  }
  void TakeCard(int index) {
    // A card needs two taps with a pause between them.
    game.Do(Format("tap Chest_{0}/Chest_{0}\nwait 0.4\ntap Chest_{0}/Chest_{0}", index));
  }
  /// Opens the only chest of a golden trip: six cards.
  RewardChest& OpenRoyalChest() {
    CompleteTrip(2, TicketType::golden);
    OpenChest(0);
    return *Train().RewardChestList.at(0);
  }
  void ReturnAfterRestart() {
    // Leaves the player on the fleet screen, where the claim can be taken up again. Chests and
    // cards held from before the restart must be fetched anew.
    game.Relaunch();
    game.Do("wait 0.1\ntap FleetButton\nwait 0.3");
  }
};

TEST_F(Chests, EveryRollGivesTheTierOdds) {
  using enum TicketType;
  // Each row gives the ticket, the number of chests, the index of the chest and the expected count
  // for tiers 1 to 4. The rolls 0 to 99 come up once each, so a count is a percentage.
  const std::vector<std::tuple<TicketType, int, int, Counts>> trips{
      {normal, 1, 0, {54, 28, 18, 0}}, {normal, 2, 0, {64, 28, 8, 0}},
      {normal, 3, 2, {74, 18, 8, 0}},  {golden, 1, 0, {0, 0, 0, 100}},
      {golden, 3, 0, {0, 0, 0, 100}},  {golden, 2, 1, {5, 29, 58, 8}},
      {golden, 3, 2, {5, 39, 53, 3}}};
  for (const auto& [ticket, chests, index, expected] : trips) {
    Counts tiers{};
    for (int roll = 0; roll < 100; ++roll) {
      dice->next = {roll};
      // Tiers start at 1 and the array at 0; at throws should a tier fall outside 1 to 4.
      ++tiers.at(FleetManager::RollChestTier(ticket, chests, index) - 1);
    }
    EXPECT_EQ(tiers, expected) << NameOf(ticket) << chests << index;
  }
}

TEST_F(Chests, EveryRollGivesTheLevelOdds) {
  // Each row gives the chest's tier, the card's index and the count for each level. Rolls run from
  // 1 to 99, so the counts of a row add up to 99.
  const std::vector<std::tuple<int, int, Counts>> cards{
      {1, 2, {79, 17, 3, 0}}, {2, 2, {74, 22, 3, 0}}, {2, 3, {74, 22, 3, 0}},
      {3, 3, {59, 29, 3, 8}}, {3, 4, {59, 29, 8, 3}}, {4, 3, {39, 39, 14, 7}},
      {4, 5, {39, 39, 14, 7}}};
  for (const auto& [tier, index, expected] : cards) {
    RewardChest& chest = FleetManager::InstantiateRewardChest(Train(), tier);
    // The odds depend on the card's position, so the cards before it are dealt first.
    for (int i = 0; i < index; ++i) FleetManager::InstantiateNextCard(chest);
    Counts levels{};
    for (int roll = 1; roll <= 99; ++roll) {
      dice->next = {roll};
      FleetManager::InstantiateNextCard(chest);
      ++levels.at(static_cast<int>(chest.rewardsList.back()->itemLevel));
      // Taking the card off again keeps the next roll at the same index.
      chest.rewardsList.pop_back();
    }
    EXPECT_EQ(levels, expected) << "tier " << tier << ", card " << index;
  }
}

TEST_F(Chests, CardsAreWorthWhatTheirTierAndLevelSay) {
  for (const Ref<store>& car : gamemanager::storeList) car->storeCount = 0;
  dice->next = {10'000'000};
  // With no car level bought the roll is doubled.
  EXPECT_EQ(FleetManager::GetGoldCardBonus(1), 20'000'000);
  gamemanager::storeList[0]->storeUnlocked = true;
  gamemanager::storeList[0]->storeCount = 9;
  dice->next = {499'999'999};
  // Nine levels make the factor 10. The result is beyond the range of a 32-bit int, so the product
  // must not be formed in one.
  EXPECT_EQ(FleetManager::GetGoldCardBonus(2), 4'999'999'990);

  // The roll of 4 grows by 10 percent at level 1, 30 percent at level 2 and 100 percent at level
  // 5.
  for (const auto& [level, points] : {std::pair{0, 4.0}, {1, 4.4}, {2, 5.2}, {5, 8.0}}) {
    FleetManager::instance->fmLevel = level;
    dice->next = {4};
    EXPECT_DOUBLE_EQ(FleetManager::GetRewardItemSkillPoints(Hat()), points);
  }

  RewardChest& chest = FleetManager::InstantiateRewardChest(Train(), 1);
  for (int i = 0; i < 100; ++i) {
    const auto card = FleetManager::InstantiateRewardCard(chest, RewardItemLevel::legendary);
    const bool lowers = FleetManager::IsLowerClassBonus(card->rewardBonusName);
    // A bonus that lowers something lies between 0.75 and 0.79, others between 2 and 2.5; the last
    // digit of the tolerance absorbs rounding.
    EXPECT_NEAR(card->rewardBonusValue, lowers ? 0.77 : 2.25, lowers ? 0.0201 : 0.2501);
    EXPECT_EQ(card->itemSkills.size(), 2u);
  }
}

TEST_F(Chests, AGoldCardIsNeverShrunkByAnEarlyShareSale) {
  for (const Ref<store>& car : gamemanager::storeList) car->storeCount = 0;
  gamemanager::ShareholderMultiplier = 0.0001f;
  // 100 shareholders make a factor of 0.01, 20,000 one of 2.
  for (const auto& [shareholders, gold] :
       {std::pair{0.0, 700'000'000.0}, {100, 700'000'000}, {20'000, 1'400'000'000}}) {
    gamemanager::activeShareholders = shareholders;
    dice->next = {350'000'000};
    // The tolerance is relative because 0.0001f is not exactly 0.0001.
    EXPECT_NEAR(FleetManager::GetGoldCardBonus(2), gold, gold * 1e-6) << shareholders;
  }
}

TEST_F(Chests, FundsArePaidOnceAndEquipmentIsCollected) {
  const double balance = gamemanager::currentBalance;
  const float energy = Energy();
  CompleteTrip(2, TicketType::golden);
  game.Do("tap ClaimButton\nwait 1\ntap ChestArea/Chest_0\ntap ChestArea/Chest_0\nwait 0.8");
  // The list is copied, so the cards can still be compared by index after they have been taken.
  // Card 0 holds gold, card 1 energy, and the other four are equipment.
  const auto cards = Train().RewardChestList.at(0)->rewardsList;
  ASSERT_EQ(cards.size(), 6u);
  EXPECT_EQ(cards[2]->itemLevel, RewardItemLevel::epic);
  // Closed in the middle of the deal, and opened again.
  game.Do("tap ChestCardsPanel/CloseButton\nwait 1\ntap ChestArea/Chest_0\nwait 1.5");
  for (int i = 0; i < 6; ++i) TakeCard(i);
  EXPECT_EQ(gamemanager::currentBalance, balance + cards[0]->rewardBonusValue);
  EXPECT_EQ(Energy(), energy + cards[1]->rewardBonusValue);
  ASSERT_EQ(Items().size(), 4u);
  EXPECT_EQ(Items()[3]->rewardItemName, cards[5]->rewardItemName);
  // The train can be sent out again, so the trip's reward is finished.
  EXPECT_TRUE(game.finger().CanTap("Hours2"));
  EXPECT_FALSE(cards[0]->rewardItemUI);
}

TEST_F(Chests, CardsMadeAfterTheFleetScreenClosedWaitForItsNextOpening) {
  CompleteTrip(2, TicketType::golden);
  // The fleet screen closes right after the chest is tapped, before its cards are dealt.
  game.Do("tap ClaimButton\nwait 1\ntap ChestArea/Chest_0\ntap FleetPanel/Frame/CloseButton");
  game.Wait(1.5);
  RewardChest& chest = *Train().RewardChestList.at(0);
  ASSERT_TRUE(chest.chestOpened);
  // The finished cards must not open their panel over the main screen, whose buttons stay in
  // reach.
  EXPECT_FALSE(UIManager::instance->FleetChestCardsPanel->Active());
  EXPECT_TRUE(game.finger().CanTap("StationSelectorBtn"));
  game.Do("tap FleetButton\nwait 0.3\ntap ChestArea/Chest_0\nwait 1.5");
  for (int i = 0; i < 6; ++i) TakeCard(i);
  EXPECT_FALSE(Train().rewardIsReady);
}

TEST_F(Chests, AFullInventoryHoldsTheCardsBackUntilSomethingIsSold) {
  // One place is left of 25: card 2 fills it, and card 3 is refused with a reminder and stays
  // unopened.
  Give(Hat(), 24);
  const auto cards = OpenRoyalChest().rewardsList;
  TakeCard(2);
  game.Do("tap Chest_3/Chest_3\nwait 0.5\ntap ReminderCloseButton\nwait 0.5");
  EXPECT_FALSE(cards[3]->CardIsOpened);
  // Tiles count from 0, so this is the twenty-fifth item, the one just added.
  game.Do("tap ChestCardsPanel/CloseButton\ntap InventoryButton\nwait 0.3\ntap Tile_24");
  game.Do("tap SellItemButton\nwait 0.3\ntap ReminderMainButton");
  game.Do("tap InventoryPanel/Frame/CloseButton\ntap ChestArea/Chest_0\nwait 1.5");
  EXPECT_FALSE(game.finger().Sees("Chest_2/Chest_2"));
  TakeCard(3);
  EXPECT_EQ(Items().size(), 25u);
}

TEST_F(Chests, ARestartWhileChestsAreMadeLosesNone) {
  // Restarts after 0, 4 and so on up to 20 frames at 60 a second, to interrupt the making of the
  // chests at different points.
  for (int frames = 0; frames < 24; frames += 4) {
    // Drops the chests of the round before, which were never emptied.
    Train().ResetRewardProgress();
    CompleteTrip(10, TicketType::golden);
    game.Tap("ClaimButton");
    game.Wait(frames / 60.0);
    ReturnAfterRestart();
    game.Do("tap ClaimButton\nwait 1");
    ASSERT_EQ(Train().RewardChestList.size(), 3u) << frames;
    EXPECT_EQ(Train().RewardChestList[0]->chestTier, 4) << frames;
  }
}

TEST_F(Chests, ARestartWhileCardsAreMadePaysEachOnce) {
  for (int frames = 0; frames < 8; ++frames) {
    SCOPED_TRACE(frames);
    while (!Items().empty()) InventoryManager::RemoveFromInventoryList(Items().back());
    // Starting both from zero lets the checks below compare them with the card values directly, so
    // a second payment would show.
    gamemanager::currentBalance = Energy() = 0;
    CompleteTrip(2, TicketType::golden);
    game.Do("tap ClaimButton\nwait 1\ntap ChestArea/Chest_0");
    game.Wait(frames / 60.0);
    ReturnAfterRestart();
    OpenChest(0);
    // Read after the restart, since these are the cards that are paid.
    const auto cards = Train().RewardChestList.at(0)->rewardsList;
    for (int i = 0; i < 6; ++i) TakeCard(i);
    EXPECT_EQ(gamemanager::currentBalance, cards.at(0)->rewardBonusValue);
    EXPECT_EQ(Energy(), cards.at(1)->rewardBonusValue);
    EXPECT_EQ(Items().size(), 4u);
    // Stops the test here, because the next round can only begin once this reward is done with.
    ASSERT_FALSE(Train().rewardIsReady);
  }
}

TEST_F(Chests, AnEmptiedChestStaysGoneAfterARestart) {
  CompleteTrip(6, TicketType::golden);
  OpenChest(0);
  for (int i = 0; i < 6; ++i) TakeCard(i);
  ReturnAfterRestart();
  OpenChest(1);
  // The emptied chest keeps its place in the list without cards, so the second one is still number
  // 1.
  EXPECT_EQ(Train().RewardChestList[0]->rewardsList.size(), 0u);
  // The count is read once at the start, and the cards are taken from the last to the first.
  for (int i = Train().RewardChestList[1]->rewardsCount; i > 0; --i) TakeCard(i - 1);
  EXPECT_FALSE(Train().rewardIsReady);
}

}  // namespace
}  // namespace rv
