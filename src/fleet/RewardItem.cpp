/*
 * Turns a tap on a card into a flip or a collected reward. The record keeps the state, while its
 * view does the drawing and its chest counts what has been taken.
 */
#include "fleet/RewardItem.h"

#include "fleet/FleetManager.h"
#include "fleet/InventoryManager.h"
#include "fleet/RewardChest.h"
#include "fleet/RewardItemUI.h"
#include "platform/sound/Audio.h"
#include "ui/ReminderManager.h"

namespace rv {

std::shared_ptr<RewardItem> RewardItem::Placeholder(RewardItemType type) {
  auto item = std::make_shared<RewardItem>();
  item->itemType = type;
  item->itemLocation = RewardItemLocation::placeHolder;
  return item;
}

bool RewardItem::IsWeapon() const {
  return std::ranges::count(FleetManager::weaponNames, rewardItemName) > 0;
}

void RewardItem::GetReward() {
  if (itemCollected) return;
  // Room is checked before anything else, so a full inventory stops the flip too, and holds back
  // gold and energy cards as well as equipment.
  if (!InventoryManager::CanAddItemInInventoryRewardItemList()) {
    ReminderManager::instance->OpenReminder(ReminderType::inventoryFull, "Inventory Is Full", "",
                                            600, 250);
    return;
  }
  if (itemLocation == RewardItemLocation::card && !CardIsOpened) {
    rewardItemUI->OpenCard();
    return;
  }
  // Set before the chest and the view are told, because UpdateUI hides an opened card only once
  // this is true.
  itemCollected = true;
  Audio::Play(IsEquipment() ? "equip" : "coins");
  // The last card empties the chest's list; the view holds this record until the frame ends.
  chest->ClaimItemCard();
  rewardItemUI->UpdateUI();
  if (IsEquipment()) {
    InventoryManager::AddInInventoryList(InventoryManager::SpawnInventoryTile(*this));
  }
}

}  // namespace rv
