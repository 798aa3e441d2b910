// Makes the objects and records of chests and cards.
#include "core/gamemanager.h"
#include "fleet/FleetManager.h"
#include "fleet/FleetTrain.h"
#include "fleet/RewardChest.h"
#include "fleet/RewardItem.h"
#include "fleet/RewardItemUI.h"
#include "journey/TestManager.h"
#include "platform/base/Random.h"
#include "platform/base/Strings.h"
#include "ui/UIManager.h"

namespace rv {
namespace {

// Random::Int leaves out its upper end, so the result is always a valid index as long as the list
// is not empty.
int RandomIndex(const auto& list) { return Random::Int(0, static_cast<int>(list.size())); }

// Gives the item two different skills. If the second draw repeats the first, that skill is struck
// from the list and the redraw picks among the other four, so it cannot repeat again. Each of
// those four ends up with a chance of 1/5 + 1/5 × 1/4 = 1/4. The item's level must be set
// beforehand, since the points depend on it.
void AddTwoSkills(RewardItem& item) {
  using enum SkillType;
  std::vector skills{Tactics, Cunning, Persuasion, Barter, Morale};
  for (int i = 0; i < 2; ++i) {
    SkillType skill = skills[RandomIndex(skills)];
    if (item.itemSkills.contains(skill)) {
      std::erase(skills, skill);
      skill = skills[RandomIndex(skills)];
    }
    item.itemSkills[skill] = FleetManager::GetRewardItemSkillPoints(item);
  }
}

std::string RandomBonusName() {
  const BonusTable& table = FleetManager::fleetRewardCardBonusNameList;
  return std::string(table.EntryAt(RandomIndex(table)).first);
}

}  // namespace

RewardChest& FleetManager::InstantiateRewardChest(FleetTrain& train, int tier) {
  UIManager& ui = *gamemanager::uiManagerObj;
  Object& object = *Object::Instantiate("Prefabs/Fleet/RewardChest");
  RewardChest& chest = *object.Get<RewardChest>();
  chest.chestTier = tier;
  chest.fleetTrain = &train;
  // Read before the chest is added below, so the number equals its index in the list: the first
  // chest gets 0.
  chest.ChestID = static_cast<int>(train.RewardChestList.size());
  chest.UpdateUI();
  object.name = Format("Chest_{}", chest.ChestID);
  object.SetParent(ui.FleetPanelChestRewardsPanel);
  train.RewardChestList.emplace_back(&chest);
  ui.ChestRewardsPanelImages.push_back(chest.RewardImage);
  return chest;
}

// Copies the caller's card into a shared record, so the caller may pass a local. The copy is
// always placed as a card of this chest, and its ID is the list's size before it is added.
std::shared_ptr<RewardItem> FleetManager::PlaceRewardCard(RewardChest& chest,
                                                          const RewardItem& card) {
  const auto record = std::make_shared<RewardItem>(card);
  record->itemLocation = RewardItemLocation::card;
  record->rewardItemID = static_cast<int>(chest.rewardsList.size());
  record->chest = &chest;
  Object& object = *Object::Instantiate("Prefabs/Fleet/RewardCard");
  object.name = Format("Chest_{}", record->rewardItemID);
  object.Get<RewardItemUI>()->Show(record);
  chest.rewardsList.push_back(record);
  return record;
}

std::shared_ptr<RewardItem> FleetManager::InstantiateRewardCard(RewardChest& chest,
                                                                RewardItemType type) {
  RewardItem card;
  card.itemType = type;
  if (type == RewardItemType::gold) {
    card.rewardBonusName = "Cash Bonus";
    card.rewardItemName = "Gold Card";
    card.rewardBonusValue = GetGoldCardBonus(chest.chestTier);
    // The money is paid as the card is made, not when it is tapped; collecting the card later only
    // marks it and counts it.
    gamemanager::CustomLoad(card.rewardBonusValue);
  } else {
    card.rewardBonusName = "Energy Bonus";
    card.rewardItemName = "Energy Card";
    card.rewardBonusValue = GetEnergyCardBonus(chest.chestTier);
    gamemanager::AddEnergyToBank(static_cast<float>(card.rewardBonusValue));
  }
  return PlaceRewardCard(chest, card);
}

std::shared_ptr<RewardItem> FleetManager::InstantiateRewardCard(RewardChest& chest,
                                                                RewardItemLevel level) {
  const TestManager& switches = *gamemanager::testManagerObj;
  const bool rigged = switches.LootBoxTestMode;
  RewardItem card;
  // The order matters from here on: the name is looked up by type, the bonus value needs both the
  // level and the bonus name, and the skill points need the level.
  card.itemType = rigged ? switches.LootBoxTestItemType : GetRandomRewardItemType();
  card.rewardItemName = GetRewardItemName(card);
  card.itemLevel = level;
  card.rewardBonusName = rigged ? switches.TestBonusKey() : RandomBonusName();
  card.rewardBonusValue = GetRewardCardBonus(card);
  AddTwoSkills(card);
  return PlaceRewardCard(chest, card);
}

}  // namespace rv
