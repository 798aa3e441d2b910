/*
 * Keeps the list of unworn items in step with their tiles, the stored count and the amount text.
 * Adding and removing both end in Recount, which renames the tiles and redraws the text, so the
 * list should be changed only through them. Recount needs inventoryManagerUIObj, which OnCreated
 * sets. A sale removes the selected item and then pays its price in energy.
 */
#include "fleet/InventoryManager.h"

#include <array>

#include "core/gamemanager.h"
#include "fleet/InventoryManagerUI.h"
#include "fleet/RewardItem.h"
#include "fleet/RewardItemUI.h"
#include "platform/base/Strings.h"
#include "ui/UIManager.h"

namespace rv {
namespace {

/// Energy, by item level.
constexpr std::array<float, 4> kSalePrices{1, 2, 5, 10};

/// Tiles are named after their places in the grid, since identifiers may repeat.
void Recount() {
  int count = 0;
  for (const auto& item : InventoryManager::inventoryRewardItemList) {
    // Names close up after a removal: without Tile_0 of three, the other two become Tile_0 and
    // Tile_1. An item that has no tile still uses up a number.
    if (item->rewardItemUI) item->rewardItemUI->Owner().name = Format("Tile_{}", count);
    ++count;
  }
  InventoryManager::inventoryRewardItemCount = count;
  InventoryManager::inventoryManagerUIObj->UpdateInventoryStockItemAmountText();
}

}  // namespace

void InventoryManager::OnCreated() {
  if (!instance) instance = this;
  inventoryManagerUIObj = Owner().Get<InventoryManagerUI>();
}

void InventoryManager::OnStarted() { Recount(); }

InventoryManager::Item InventoryManager::SpawnInventoryTile(const RewardItem& record) {
  // Working on a copy leaves the caller's record with its own location and chest. The copy is not
  // listed until it is passed to AddInInventoryList.
  const auto item = std::make_shared<RewardItem>(record);
  item->itemLocation = RewardItemLocation::inventory;
  item->chest = nullptr;
  item->CardIsOpened = false;
  Object& tile = *Object::Instantiate("Prefabs/Fleet/InventoryTile");
  tile.SetParent(gamemanager::uiManagerObj->InventoryStockListPanel);
  tile.Get<RewardItemUI>()->Show(item);
  return item;
}

void InventoryManager::AddInInventoryList(Item item) {
  item->itemLocation = RewardItemLocation::inventory;
  // The size before the insertion, so identifiers can repeat: after 0, 1 and 2, removing 0 and
  // adding an item gives 2 again.
  item->rewardItemID = static_cast<int>(inventoryRewardItemList.size());
  inventoryRewardItemList.push_back(std::move(item));
  Recount();
  OnTileAdded.Raise();
}

void InventoryManager::RemoveFromInventoryList(Item item) {
  std::erase(inventoryRewardItemList, item);
  if (item->rewardItemUI) item->rewardItemUI->Owner().Destroy();
  Recount();
}

bool InventoryManager::CanAddItemInInventoryRewardItemList() {
  // 24 items leave room for one more, and 25 do not.
  return std::ssize(inventoryRewardItemList) < inventoryRewardItemListMaxCap;
}

void InventoryManager::SelectInventoryStockItem() {
  for (const Item& item : inventoryRewardItemList) {
    if (item->rewardItemUI) item->rewardItemUI->EnableDisableSelectedInventoryStockItem();
  }
}

float InventoryManager::EnergyToAddOnItemSold() {
  const Item& item = selectedInventoryStockItem;
  // The level is the index into the prices, so level index 2 sells for 5. Nothing selected is
  // worth 0, and at() throws for a level outside the table.
  return item ? kSalePrices.at(static_cast<std::size_t>(item->itemLevel)) : 0;
}

void InventoryManager::AddEnergyOnItemSold() {
  if (!selectedInventoryStockItem) return;
  // Read before the exchange below empties the selection, after which the price would be 0.
  const float price = EnergyToAddOnItemSold();
  RemoveFromInventoryList(std::exchange(selectedInventoryStockItem, nullptr));
  gamemanager::AddEnergyToBank(price);
}

}  // namespace rv
