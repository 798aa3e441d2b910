/*
 * Launches a game past its tutorial and gives the fleet tests short ways to run trips and to hand
 * out and equip items. The helpers act on the game's global objects and not on copies, so what a
 * test sets through Energy() or Items() is what the running game sees.
 */
#pragma once

#include <gmock/gmock.h>

#include <deque>

#include "core/gamemanager.h"
#include "fleet/Character.h"
#include "fleet/FleetManager.h"
#include "fleet/FleetTrain.h"
#include "fleet/InventoryManager.h"
#include "fleet/InventoryManagerUI.h"
#include "fleet/RewardChest.h"
#include "journey/CalculationScript.h"
#include "platform/base/Strings.h"
#include "support/TestGame.h"
#include "ui/UIManager.h"

namespace rv {

/// Gives the whole numbers that it is told to, and then draws as usual.
class LoadedDice : public RandomSource {
 public:
  // Low is included and high is not: Int(0, 3) accepts 0, 1 or 2. A roll outside the range fails
  // the test but is still returned.
  int Int(int low, int high) override {
    if (next.empty()) return RandomSource::Int(low, high);
    const int roll = next.front();
    next.pop_front();
    EXPECT_TRUE(low <= roll && roll < high) << roll << " cannot be drawn here";
    return roll;
  }

  std::deque<int> next;
};

/// A new game that stands in Madrid with the fleet screen open.
class FleetFixture : public testing::Test {
 protected:
  void SetUp() override {
    // Set before the launch, so that draws made while the game starts go through it too.
    game.host.random = dice;
    game.LaunchPastTutorial();
    game.Do("tap FleetButton\nwait 0.3");
  }

  // Identifiers count from 1 and the list from 0, so Train(2) is at index 1.
  static FleetTrain& Train(int id = 1) { return *gamemanager::fleetTrainsList.at(id - 1); }
  static float& Energy() { return gamemanager::Calculations->EnergyPoolStorage; }
  static auto& Items() { return InventoryManager::inventoryRewardItemList; }

  static void StartTrip(int hours, TicketType ticket = TicketType::normal) {
    FleetManager::AddTicket(ticket, 1);
    Train().SelectTimeDuration(hours);
    Train().ConfirmTimeDuration();
    Train().SelectGoldenTicket(ticket == TicketType::golden);
    Train().StartTrainTimerReward();
  }
  static void CompleteTrip(int hours, TicketType ticket = TicketType::normal) {
    StartTrip(hours, ticket);
    // Ends the trip by clearing the time left, without letting the game run or claiming anything.
    Train().SetTrainRewardTime(0);
  }

  static RewardItem Gear(RewardItemType type, std::string name,
                         std::string bonus = "Total Income Bonus", double value = 1.25) {
    RewardItem item;
    item.itemType = type;
    item.rewardItemName = std::move(name);
    item.rewardBonusName = std::move(bonus);
    item.rewardBonusValue = value;
    item.itemSkills = {{SkillType::Morale, 3}, {SkillType::Barter, 0.5}};
    return item;
  }
  static RewardItem Hat(std::string bonus = "Total Income Bonus", double value = 1.25) {
    return Gear(RewardItemType::Head, "Top Hat", std::move(bonus), value);
  }
  static void Give(const RewardItem& item, int count = 1) {
    for (int i = 0; i < count; ++i) {
      InventoryManager::AddInInventoryList(InventoryManager::SpawnInventoryTile(item));
    }
  }
  // Give appends, so back() is the new item, and the character is shown first because the selected
  // one gets it. The equip handler is called directly, which replaces a worn item without the
  // question that EquipButton asks.
  static void Wear(const RewardItem& item, const std::string& rank = "FleetDirector") {
    Give(item);
    gamemanager::uiManagerObj->ShowCharacterOnButtonClick(rank);
    InventoryManager::selectedInventoryStockItem = Items().back();
    InventoryManager::inventoryManagerUIObj->OnEquipInventoryStockItem();
  }

  std::shared_ptr<LoadedDice> dice = std::make_shared<LoadedDice>();
  TestGame game;
};

}  // namespace rv
