#pragma once

#include <memory>
#include <vector>

#include "core/Declarations.h"
#include "platform/scene/Component.h"

namespace rv {

class Plate;

/// Shows an item as a card, an inventory tile or an equip slot.
class RewardItemUI : public Component {
 public:
  /// The picture of the thing itself.
  static const Picture* PictureOf(const RewardItem& record);

  /// Makes the two each other's, and draws.
  void Show(std::shared_ptr<RewardItem> record);
  void UpdateUI();
  void OpenCard();
  void OnInventoryStockItemClick();
  void EnableDisableSelectedInventoryStockItem();

  Ref<Image> ItemBackgroundImage;
  Ref<Image> ItemImage;
  std::shared_ptr<RewardItem> item;

  // Tiles and slots.
  /// Takes the colour of the item's level.
  Ref<Plate> LevelFrame;
  Ref<Object> InventoryStockItemSelectedImage;
  /// A slot's outline of what belongs there, shown while it is empty.
  Ref<Object> EmptyMark;

  // Cards.
  Ref<Label> ItemNameText;
  Ref<Label> ItemBonusNameText;
  Ref<Label> ItemBonusValueText;
  Ref<Object> ClosedCardImage;
  std::vector<Ref<Object>> ItemSkillsObjects;
  Ref<Object> SkillsPanel;
  /// Given the trigger named after the item's level when the face comes up.
  Ref<Animator> RevealEffect;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void DrawTile();
  void DrawCard();
  void DrawCardSkills();
  void ShowFace(bool shown);
  Routine StartOpeningCard();
  void Celebrate();
};

}  // namespace rv
