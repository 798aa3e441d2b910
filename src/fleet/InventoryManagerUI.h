#pragma once

#include <vector>

#include "core/Declarations.h"
#include "fleet/FleetEnums.h"
#include "platform/base/Color.h"
#include "platform/scene/Component.h"

namespace rv {

/// The inventory screen: the staff card's slots and stats, the grid of tiles, and the item panel.
class InventoryManagerUI : public Component {
 public:
  static Color BackgroundColorFor(RewardItemLevel level);
  /// The equip slot in which the item belongs.
  static Ref<Object> SlotFor(const RewardItem& item);

  // Selling and equipping the selected item.
  void OnClickInventorySellBtn();
  void SellInventoryStockItem();
  void OnClickEquipButton();
  void OnEquipInventoryStockItem();
  void DisableInventoryWarningPanel();
  void EnableDisableInventoryWarningPanel(bool shown);
  void EnableDisableInventoryConfirmSalePanel(bool shown);

  // Drawing.
  void UpdateInventoryStockItemAmountText();
  void UpdateInventoryStockItemInfo();
  void EnableSelectedEffectForCharacterSlot();
  void EnableSelectedEffectForInventoryStockPanelUIObjects();
  /// Selects nothing, and takes away the marks and the item panel.
  void ClearSelection();
  void UpdateEquippedItemUI();
  void UpdateEquippedAccessoriesUI();
  /// Fills the slot of that accessory place: 0 for the weapon, 1 for the other.
  void updateAccessoriesAccordingToSlot(std::size_t place);
  void UpdateInventoryTiles();
  /// One row towards the top when negative; `amount` is a row's height in layout units.
  void ScrollInventoryFromButton(int amount);
  /// Whether that press would move the grid, which rests at its top or bottom otherwise.
  bool CanScrollInventory(int amount) const;
  void OnShowStatsPanel();
  void UpdateStatsUITexts();

  /// Told apart by their names.
  std::vector<Ref<Label>> InventoryStockItemInfoTexts;
  Ref<Label> Skill1Number;
  Ref<Label> Skill2Number;
  std::vector<Ref<Object>> InventoryStockPanelButtonsAndTextBox;
  Ref<Object> InventoryStockWarningPanel;
  Ref<Object> InventoryConfirmSalePanel;
  Ref<Label> InventoryConfirmSalePanelTxt;
  Ref<ScrollView> InventoryScrollBar;
  Ref<Scrollbar> scrollBarVertical;
  Ref<Object> StatsPanel;
  std::vector<Ref<Label>> StatsTexts;
  std::vector<Ref<Label>> SkillsTexts;
  Ref<Label> InventoryStockItemAmountText;
  Ref<Image> SelectedItemImage;
  /// Shown while there is nothing in the grid.
  Ref<Object> EmptyNote;
  Ref<Object> NoSelectionNote;
  /// Shown while the character has no bonus to list.
  Ref<Object> NoBonusNote;
  /// Rows above the view.
  int steps = 0;
  /// Rows that do not fit the view.
  int stepsBackUp = 0;
};

}  // namespace rv
