#pragma once

#include <memory>
#include <vector>

#include "core/Declarations.h"
#include "platform/scene/Event.h"
#include "platform/scene/PerScene.h"

namespace rv {

class InventoryManagerUI;

/// The equipment that has been collected and is not being worn.
class InventoryManager : public Component {
 public:
  using Item = std::shared_ptr<RewardItem>;

  /// Makes a tile for a copy of the record, and returns the copy.
  static Item SpawnInventoryTile(const RewardItem& record);
  /// Takes a tile's record. It does not test the capacity.
  static void AddInInventoryList(Item item);
  /// Destroys the item's tile as well.
  static void RemoveFromInventoryList(Item item);
  static bool CanAddItemInInventoryRewardItemList();
  /// Has every tile show or hide its selection mark.
  static void SelectInventoryStockItem();

  /// What the selected item sells for.
  static float EnergyToAddOnItemSold();
  static float GetEnergyToAddOnItemSold() { return EnergyToAddOnItemSold(); }
  /// Sells the selected item.
  static void AddEnergyOnItemSold();

  static inline auto& instance = PerScene<Ref<InventoryManager>>();
  static inline auto& inventoryRewardItemList = PerScene<std::vector<Item>>();
  static inline auto& OnTileAdded = PerScene<Event>();
  static inline auto& inventoryRewardItemCount = PerScene<int>();
  static constexpr int inventoryRewardItemListMaxCap = 25;
  /// The record of a tile or of an equip slot, or none.
  static inline auto& selectedInventoryStockItem = PerScene<Item>();
  static inline auto& inventoryManagerUIObj = PerScene<Ref<InventoryManagerUI>>();

  std::vector<Ref<Object>> CharacterEquipSlots;

 private:
  void OnCreated() override;
  void OnStarted() override;
};

}  // namespace rv
