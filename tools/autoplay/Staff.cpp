// The fleet, its chests, the equipment found in them, and the CEO's meetings.

#include <stdexcept>

#include "autoplay/Player.h"
#include "core/gamemanager.h"
#include "fleet/Character.h"
#include "fleet/FleetManager.h"
#include "fleet/FleetTrain.h"
#include "fleet/InventoryManager.h"
#include "fleet/RewardChest.h"
#include "fleet/RewardItemUI.h"
#include "fleet/UIFleetTrain.h"
#include "journey/CalculationScript.h"

namespace rv {
namespace {

constexpr double kTicketEnergy = 10;

double Bank() { return gamemanager::Calculations->EnergyPoolStorage; }

bool HasTicket() { return FleetManager::ticketsPool[NameOf(TicketType::normal)] > 0; }

// The first locked train in list order, or null once the whole fleet is owned.
Ref<FleetTrain> NextFleetTrain() {
  for (const Ref<FleetTrain>& train : gamemanager::fleetTrainsList) {
    if (train->trainLocked) return train;
  }
  return nullptr;
}

const RewardItem& WornInPlaceOf(Character& character, const RewardItem& item) {
  // Other items are found by their type. Accessories share one type, so their place is told by
  // number: 0 for a weapon, 1 for the rest.
  if (item.itemType != RewardItemType::Accessorries) {
    return *character.characterEquippedItemList.at(item.itemType);
  }
  return *character.characterEquippedAccessoriesList.at(item.IsWeapon() ? 0 : 1);
}

/// The first of the staff who has nothing as good in the item's place.
std::optional<int> WhoNeeds(const RewardItem& item) {
  for (int index = 0; index < std::ssize(gamemanager::characterList); ++index) {
    const RewardItem& worn = WornInPlaceOf(*gamemanager::characterList[index], item);
    const bool bare = worn.itemLocation == RewardItemLocation::placeHolder;
    // Only a higher level displaces what is worn: against level 3, an item of level 3 moves on to
    // the next character and one of level 4 stays. A placeholder counts as an empty place.
    if (bare || worn.itemLevel < item.itemLevel) return index;
  }
  return std::nullopt;
}

}  // namespace

double Player::SpareEnergy() {
  const Ref<FleetTrain> next = NextFleetTrain();
  const bool inSight = next && gamemanager::lifeTimeEarnings >= next->RequirementCash;
  // Three tickets are held back, 30 in all. A bank of 100 with a next train that needs 50 leaves
  // 20; if lifetime earnings are still below that train's price, it leaves 70. The result can be
  // negative, which callers take as nothing to spare.
  return Bank() - (inSight ? next->RequirementEnergy : 0) - 3 * kTicketEnergy;
}

void Player::TendFleet(double hoursAway) {
  Open("FleetButton");
  hand_.TryVideo("TicketVideoButton");
  // Bought before the loop, so that a new train can be sent off on the same visit. At most one is
  // bought per sitting.
  if (const Ref<FleetTrain> next = NextFleetTrain()) BuyFleetTrain(*next);
  for (const Ref<FleetTrain>& train : gamemanager::fleetTrainsList) {
    if (train->trainLocked) continue;
    if (train->rewardIsReady) OpenChests(*train);
    // Asked after the chests are emptied, so a train that this frees can leave again at once.
    if (train->IsAtHome()) SendOff(*train, hoursAway);
  }
  hand_.CloseAll();
}

void Player::BuyFleetTrain(FleetTrain& train) {
  if (!gamemanager::CanBuy(train.RequirementCash) || Bank() < train.RequirementEnergy) return;
  hand_.Tap(hand_.ScrollTo(*train.FleetTrainUI->BuyFleetTrainBtn));
  hand_.Wait(1);
  // If the purchase cannot be made the panel is closed, or it would stay in front of the trains
  // still to be tended.
  if (!TryBuy("UnlockTrainButton")) hand_.Tap("FleetTrainBuyPanel/Frame/CloseButton");
}

void Player::SendOff(FleetTrain& train, double hoursAway) {
  if (!HasTicket() && Bank() >= kTicketEnergy) hand_.Tap("BuyNormalTicket");
  // Without a ticket, and without the energy to buy one, the train stays at home until a later
  // sitting.
  if (!HasTicket()) return;
  const std::string card = hand_.ScrollTo(train.Owner());
  const auto& lengths = train.FleetTrainUI->TimerSelectionButtons;
  Ref<Object> longest = lengths.front();
  for (const Ref<Object>& length : lengths) {
    // The number follows the word in the button's name: std::size counts the closing null, so 6 -
    // 1 = 5 characters are skipped and "Hours8" gives 8. The last length that fits wins, which is
    // the longest if the buttons stand in rising order. If none fits, the first is kept.
    if (std::stoi(length->name.substr(std::size("Hours") - 1)) <= hoursAway) longest = length;
  }
  hand_.Tap(longest->Path());
  hand_.Tap(train.FleetTrainUI->TimeDurationOKButton->Path());
  hand_.Tap(train.FleetTrainUI->StartTimerBtn->Path());
}

void Player::OpenChests(FleetTrain& train) {
  hand_.Tap(hand_.ScrollTo(*train.FleetTrainUI->RewardsReadyBtn));
  hand_.Wait(1);
  // Copies here and below keep the loops valid if the taps empty the lists.
  for (const Ref<RewardChest>& chest : std::vector(train.RewardChestList)) {
    hand_.Tap(chest->Owner().Path());
    hand_.Wait(2);
    for (const auto& card : std::vector(chest->rewardsList)) {
      const std::string path = card->rewardItemUI->Owner().Path();
      hand_.Tap(path);
      hand_.Wait(0.3);
      hand_.Tap(path);
    }
    diary_.Reach("a chest opened");
  }
  SortEquipment();
}

/// Puts on what is better than what is worn, and sells the rest.
void Player::SortEquipment() {
  hand_.Tap("InventoryButton");
  hand_.Wait(1);
  // A copy again, since equipping and selling both take items out of the inventory.
  for (const auto& item : std::vector(InventoryManager::inventoryRewardItemList)) {
    if (const auto character = WhoNeeds(*item)) {
      Equip(*item, *character);
    } else {
      hand_.Tap(hand_.ScrollTo(item->rewardItemUI->Owner()));
      hand_.Tap("SellItemButton");
      // Selling has to be confirmed, so a missing button throws here, while Equip merely tries the
      // same one.
      hand_.Tap("ReminderMainButton");
    }
  }
  // Returns to the fleet screen, where the loop in TendFleet goes on with the next train.
  Open("FleetButton");
}

void Player::Equip(const RewardItem& item, int character) {
  while (gamemanager::characterIndex < character) hand_.Tap("NextCharacter");
  while (gamemanager::characterIndex > character) hand_.Tap("PreviousCharacter");
  // The right character must be on show by now, because EquipButton is tapped without naming one.
  // Of the two loops above at most one runs, depending on the side from which the index starts.
  hand_.Tap(hand_.ScrollTo(item.rewardItemUI->Owner()));
  hand_.Tap("EquipButton");
  hand_.TryTap("ReminderMainButton");
  diary_.Reach("equipment worn");
}

/// One step a sitting: sends the CEO off, or holds the meeting and ends it.
void Player::TendCeo() {
  constexpr int kLongestMeeting = 600;
  Open("CeoButton");
  if (hand_.TryTap("StartComparisonButton") || hand_.TryTap("ResumeMeetingButton")) {
    // Tries to leave once a second, which succeeds when the meeting lets the player go. After 600
    // tries the run fails instead of hanging.
    for (int waited = 0; !hand_.TryTap("ReturnButton"); ++waited) {
      if (waited == kLongestMeeting) throw std::runtime_error("the CEO's meeting does not end");
      hand_.Wait(1);
    }
    diary_.Reach("a meeting held");
  } else {
    // Neither a meeting to hold nor one to resume, so a new one is begun if the button allows, and
    // left for a later sitting.
    hand_.TryTap("StartMeetingButton");
  }
  hand_.CloseAll();
}

}  // namespace rv
