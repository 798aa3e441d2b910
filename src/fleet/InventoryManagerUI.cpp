/*
 * Draws the inventory screen from the selected item, the selected character and the item list.
 * Equip slots are found by name and filled with copies of the worn records, so a slot's record and
 * a worn one are different objects. The selection drives the slot marks, the item panel and its
 * buttons, which ClearSelection redraws together. Scrolling works in whole rows, computed from the
 * item count. Methods that draw worn items or stats need a selected character.
 */
#include "fleet/InventoryManagerUI.h"

#include <array>
#include <map>

#include "core/gamemanager.h"
#include "fleet/Character.h"
#include "fleet/FleetManager.h"
#include "fleet/InventoryManager.h"
#include "fleet/RewardItemUI.h"
#include "platform/base/Maths.h"
#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollView.h"
#include "ui/UIManager.h"

namespace rv {
namespace {

// Ordered by item level, which BackgroundColorFor uses as the index.
constexpr std::array kLevelColors{Color::Rgba(0xCB95669B), Color::Rgba(0x00AEFF9B),
                                  Color::Rgba(0x8D1F9A9B), Color::Rgba(0xFFB4009B)};
constexpr int kTilesPerRow = 3;
constexpr int kRowsInView = 3;

// Gives null when no slot has the name. FillSlot uses the result untested, so slot names must
// match those built in this code exactly.
Ref<Object> SlotNamed(const std::string& name) {
  for (const Ref<Object>& slot : InventoryManager::instance->CharacterEquipSlots) {
    if (slot->name == name) return slot;
  }
  return nullptr;
}

/// A slot shows a record of its own, so that selecting it never selects what is worn.
void FillSlot(const std::string& name, const RewardItem& worn) {
  SlotNamed(name)->Get<RewardItemUI>()->Show(std::make_shared<RewardItem>(worn));
}

int RowsOutOfView() {
  // Rounds up to whole rows: 10 tiles give (10 + 2) / 3 = 4 rows, one more than fits, while 9 give
  // 3 and leave none out of view.
  const int rows = (InventoryManager::inventoryRewardItemCount + kTilesPerRow - 1) / kTilesPerRow;
  return std::max(0, rows - kRowsInView);
}

/// The level colours are see-through, and too dark to read as they are on the item panel.
Color TextColorFor(RewardItemLevel level) {
  // Made opaque first, then moved 35% of the way to white, so a channel at 0 becomes 0.35.
  return Lerp(InventoryManagerUI::BackgroundColorFor(level).WithAlpha(1), kWhite, 0.35);
}

}  // namespace

Color InventoryManagerUI::BackgroundColorFor(RewardItemLevel level) {
  return kLevelColors.at(static_cast<std::size_t>(level));
}

Ref<Object> InventoryManagerUI::SlotFor(const RewardItem& item) {
  // An empty accessory slot has no name by which to tell which of the two it is.
  for (const Ref<Object>& slot : InventoryManager::instance->CharacterEquipSlots) {
    // Compared by address, so this finds a slot only for the very record that it shows. A tile's
    // record falls through to the lookup by type.
    if (slot->Get<RewardItemUI>()->item.get() == &item) return slot;
  }
  if (item.itemType != RewardItemType::Accessorries) {
    return SlotNamed(NameOf(item.itemType) + "_Slot");
  }
  // The weapon belongs in the first place, which matches index 0 in
  // updateAccessoriesAccordingToSlot.
  return SlotNamed(item.IsWeapon() ? "Accessorries1_Slot" : "Accessorries2_Slot");
}

void InventoryManagerUI::UpdateInventoryStockItemAmountText() {
  const int count = InventoryManager::inventoryRewardItemCount;
  InventoryStockItemAmountText->text =
      Format("{}/{}", count, InventoryManager::inventoryRewardItemListMaxCap);
  EmptyNote->SetActive(count == 0);
  // The warning comes on when no more items fit, at 25/25.
  EnableDisableInventoryWarningPanel(!InventoryManager::CanAddItemInInventoryRewardItemList());
}

void InventoryManagerUI::UpdateInventoryStockItemInfo() {
  // Callers must have something selected, as the pointer is not tested here.
  const RewardItem& item = *InventoryManager::selectedInventoryStockItem;
  const bool empty = item.itemLocation == RewardItemLocation::placeHolder;
  const Color color = TextColorFor(item.itemLevel);
  std::map<std::string, std::string> texts{
      {"ItemTier", empty ? "" : NameOf(item.itemLevel)},
      {"ItemName", item.rewardItemName},
      {"ItemSlot", NameOf(item.itemType)},
      {"BonusName", item.rewardBonusName},
      {"BonusAmount",
       FleetManager::GetSkillPercentageValue(item.rewardBonusName, item.rewardBonusValue)}};
  const std::array numbers{Skill1Number, Skill2Number};
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    // Cleared before the test below, so that an item with fewer skills does not keep the numbers
    // of the one shown before. Skills after the second are not shown.
    numbers[i]->text.clear();
    if (i >= item.itemSkills.size()) continue;
    const auto& [skill, points] = *(item.itemSkills.begin() + i);
    texts[Format("Skill{}", i + 1)] = NameOf(skill) + ": ";
    numbers[i]->text = FormatGeneral(points);
    numbers[i]->color = color;
  }
  for (const Ref<Label>& label : InventoryStockItemInfoTexts) {
    // A label without an entry gets an empty string from the map, which wipes, for example, the
    // second skill's name when the item has only one.
    label->text = texts[label->Owner().name];
    if (label->Owner().name == "ItemName") label->color = color;
  }
  SelectedItemImage->picture = RewardItemUI::PictureOf(item);
}

void InventoryManagerUI::EnableSelectedEffectForCharacterSlot() {
  const auto& item = InventoryManager::selectedInventoryStockItem;
  // A selected tile lights the slot it would go into. With no selection this is null, which
  // matches no slot, so every mark goes out.
  const Object* lit = item ? SlotFor(*item).Get() : nullptr;
  for (const Ref<Object>& slot : InventoryManager::instance->CharacterEquipSlots) {
    slot->Find("SlotSelectedEffect")->SetActive(slot == lit);
  }
}

void InventoryManagerUI::EnableSelectedEffectForInventoryStockPanelUIObjects() {
  const auto& item = InventoryManager::selectedInventoryStockItem;
  const bool isTile = item && item->itemLocation == RewardItemLocation::inventory;
  for (const Ref<Object>& part : InventoryStockPanelButtonsAndTextBox) {
    // A tile shows all the parts, a slot only the item information without the buttons, and no
    // selection shows none.
    part->SetActive(isTile || (item && part->name == "itemInfo"));
  }
  NoSelectionNote->SetActive(!item);
}

void InventoryManagerUI::ClearSelection() {
  // Emptied first, because the redraws below read it.
  InventoryManager::selectedInventoryStockItem = nullptr;
  InventoryManager::SelectInventoryStockItem();
  EnableSelectedEffectForCharacterSlot();
  EnableSelectedEffectForInventoryStockPanelUIObjects();
}

// A place that the game data does not give this character is shown empty, never with what
// another character wears there.

void InventoryManagerUI::UpdateEquippedItemUI() {
  using enum RewardItemType;
  const auto& worn = Character::selectedCharacter->characterEquippedItemList;
  for (const RewardItemType type : {Head, Torso, Legs, Feet}) {
    // Each fill gives the slot a new record, so a selection still pointing at the old one is no
    // longer found by address in SlotFor.
    FillSlot(NameOf(type) + "_Slot", *worn.ValueOr(type, RewardItem::Placeholder(type)));
  }
}

void InventoryManagerUI::UpdateEquippedAccessoriesUI() {
  for (std::size_t place = 0; place < 2; ++place) updateAccessoriesAccordingToSlot(place);
}

void InventoryManagerUI::updateAccessoriesAccordingToSlot(std::size_t place) {
  const auto& worn = Character::selectedCharacter->characterEquippedAccessoriesList;
  // Slot names count from 1 and places from 0. With one accessory worn, place 0 fills
  // Accessorries1_Slot and place 1 gets a placeholder.
  FillSlot(
      Format("Accessorries{}_Slot", place + 1),
      place < worn.size() ? *worn[place] : *RewardItem::Placeholder(RewardItemType::Accessorries));
}

void InventoryManagerUI::UpdateInventoryTiles() {
  if (!Character::selectedCharacter) {
    gamemanager::uiManagerObj->ShowCharacter(gamemanager::characterIndex);
  }
  for (const auto& item : InventoryManager::inventoryRewardItemList) {
    if (item->rewardItemUI) item->rewardItemUI->UpdateUI();
  }
  InventoryScrollBar->SetVerticalPosition(0);
  // Equal counts mean that all the rows that do not fit lie above the view: 14 tiles make 5 rows,
  // so both are 2.
  steps = stepsBackUp = RowsOutOfView();
}

void InventoryManagerUI::ScrollInventoryFromButton(int amount) {
  // A row height of 0 would be a division by zero below.
  if (amount == 0) return;
  // The grid can be dragged and items sold as well, so the steps are counted afresh.
  const double row = std::abs(amount);
  stepsBackUp = RowsOutOfView();
  // The nearest whole row is the starting point: with rows of 120, an offset of 250 counts as 2. A
  // press towards the top then scrolls to 1 * 120, and the clamp holds the result within the grid.
  steps = Saturate(std::round(InventoryScrollBar->Offset().y / row));
  steps = std::clamp(steps + (amount < 0 ? -1 : 1), 0, stepsBackUp);
  InventoryScrollBar->ScrollTo({0, steps * row});
}

bool InventoryManagerUI::CanScrollInventory(int amount) const {
  // Half a unit of tolerance, so that an offset resting just short of an end counts as being
  // there. With 2 rows of 120 out of view the limit is 239.5, and 239.8 can go no further down.
  constexpr double kSlack = 0.5;
  const double offset = InventoryScrollBar->Offset().y;
  if (amount < 0) return offset > kSlack;
  return offset < RowsOutOfView() * std::abs(amount) - kSlack;
}

void InventoryManagerUI::OnShowStatsPanel() {
  // Refreshed only on opening, before the panel appears, since nobody sees the texts while it is
  // hidden.
  if (!StatsPanel->Active()) UpdateStatsUITexts();
  StatsPanel->SetActive(!StatsPanel->Active());
}

void InventoryManagerUI::UpdateStatsUITexts() {
  const Character& character = *Character::selectedCharacter;
  bool anyBonus = false;
  for (std::size_t i = 0; i < StatsTexts.size(); ++i) {
    // Labels and bonuses are paired by position, so the list needs at least as many entries as
    // there are labels.
    const auto& [key, value] = character.characterBonusList.EntryAt(i);
    // Exactly 1 or 0 counts as no bonus, and such a line is hidden. If that goes for every line,
    // NoBonusNote is shown instead.
    const bool counts = value != 1 && value != 0;
    StatsTexts[i]->text = Format("{}={}", key, FormatN(value, 2));
    StatsTexts[i]->SetActive(counts);
    anyBonus |= counts;
  }
  NoBonusNote->SetActive(!anyBonus);
  std::size_t next = 0;
  for (const auto& [skill, points] : character.characterSkillsList) {
    // There must be a label for each skill, as at() throws when the labels run out.
    SkillsTexts.at(next++)->text = Format("{}={}", NameOf(skill), FormatN(points, 0));
  }
}

}  // namespace rv
