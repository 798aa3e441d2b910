// Selling and equipping the selected item.
#include "fleet/CEOManager.h"
#include "fleet/CEOManagerUI.h"
#include "fleet/Character.h"
#include "fleet/FleetManager.h"
#include "fleet/InventoryManager.h"
#include "fleet/InventoryManagerUI.h"
#include "fleet/RewardItemUI.h"
#include "platform/base/Numbers.h"
#include "platform/motion/Animator.h"
#include "platform/sound/Audio.h"
#include "platform/widgets/Label.h"
#include "ui/ReminderManager.h"

namespace rv {
namespace {

/// Nothing while a slot is selected: what is worn can be neither sold nor put on again.
Character::Item SelectedTile() {
  const auto& item = InventoryManager::selectedInventoryStockItem;
  // The location tells a tile's record from that of an equip slot, as either can be the selection.
  return item && item->itemLocation == RewardItemLocation::inventory ? item : nullptr;
}

void PutOn(Character& character, const Character::Item& item) {
  // UpdateEquippedItemUI later copies the worn record into its slot, and this location in the copy
  // is how OnClickEquipButton knows that the slot is taken.
  item->itemLocation = RewardItemLocation::characterSlot;
  if (item->itemType == RewardItemType::Accessorries) {
    character.ReplaceCharacterEquippedAccessoriesList(item);
    character.ReplaceSlotFullStatusForEquippedAccessories(true, *item);
  } else {
    character.ReplaceInCharacterEquippedItemList(item->itemType, item);
    character.ReplaceSlotFullStatusForEquippedItem(item->itemType, true);
  }
}

}  // namespace

void InventoryManagerUI::OnClickInventorySellBtn() {
  if (!SelectedTile()) return;
  InventoryConfirmSalePanelTxt->text = "sell this item for " +
                                       FormatGeneral(InventoryManager::EnergyToAddOnItemSold()) +
                                       " energy? ";
  // The item is sold only from the Yes callback, and SellInventoryStockItem tests the selection
  // again because that runs later.
  ReminderManager::instance->OpenReminder(
      ReminderType::inventoryConfirmSell, InventoryConfirmSalePanelTxt->text, "Yes", "No", 800, 350,
      {[this] { SellInventoryStockItem(); }, ReminderManager::Closer()});
}

void InventoryManagerUI::SellInventoryStockItem() {
  if (!SelectedTile()) return;
  // This already empties the selection. ClearSelection is still needed to redraw the marks and the
  // item panel.
  InventoryManager::AddEnergyOnItemSold();
  Audio::Play("Sold");
  ClearSelection();
}

void InventoryManagerUI::OnClickEquipButton() {
  const auto item = SelectedTile();
  if (!item) return;
  // A tile's record is never the one a slot shows, so SlotFor goes by type here. The slot's own
  // record then decides: a placeholder means equip at once, a worn item means ask first.
  const RewardItemLocation place = SlotFor(*item)->Get<RewardItemUI>()->item->itemLocation;
  if (place == RewardItemLocation::placeHolder) {
    OnEquipInventoryStockItem();
  } else if (place == RewardItemLocation::characterSlot) {
    ReminderManager::instance->OpenReminder(
        ReminderType::inventoryConfirmEquip,
        "Equiping this item will destroy the item in use.\n Are you sure ? ", "Yes", "No", 1000,
        450, {[this] { OnEquipInventoryStockItem(); }, [this] { DisableInventoryWarningPanel(); }});
  }
}

void InventoryManagerUI::OnEquipInventoryStockItem() {
  // Held by value, since ClearSelection empties the selection while SlotFor still needs the item
  // further down.
  const auto item = SelectedTile();
  const auto character = Character::selectedCharacter;
  if (!item || !character) return;
  PutOn(*character, item);
  InventoryManager::RemoveFromInventoryList(item);
  // The bonuses are worked out after PutOn, so that the new item is already among those worn.
  character->AddItemBonuses();
  FleetManager::AddCharactersMultipliers();
  ClearSelection();
  UpdateEquippedItemUI();
  UpdateEquippedAccessoriesUI();
  UpdateStatsUITexts();
  // Triggered after the slots have been refilled, so that the animation plays over the new item.
  SlotFor(*item)->Get<Animator>()->SetTrigger("Equipped");
  Audio::Play("equip");
  // Only a CEO's change of equipment has to be passed on to the wall.
  if (character->characterRank == CharacterRankLevel::CEO) {
    CEOManager::Instance->CEOManagerUI->SetSkillOnWall();
  }
}

void InventoryManagerUI::DisableInventoryWarningPanel() {
  ReminderManager::instance->CloseReminderInstantly();
}

void InventoryManagerUI::EnableDisableInventoryWarningPanel(bool shown) {
  // UpdateInventoryStockItemAmountText passes true when the inventory is at its cap. This panel is
  // separate from the equip dialog that DisableInventoryWarningPanel closes.
  InventoryStockWarningPanel->SetActive(shown);
}

void InventoryManagerUI::EnableDisableInventoryConfirmSalePanel(bool shown) {
  InventoryConfirmSalePanel->SetActive(shown);
}

}  // namespace rv
