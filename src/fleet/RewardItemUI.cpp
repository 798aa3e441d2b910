/*
 * Draws a reward record as a card or as a tile, and plays the flip that turns a card over. Show
 * ties view and record to each other; from then on UpdateUI redraws from the record's current
 * fields and picks the form by itemLocation. While enabled, a view also redraws whenever
 * InventoryManager::OnTileAdded fires. The flip runs as a routine over several frames and sets
 * CardIsOpened only at its end, which is what lets a later tap collect the card.
 */
#include "fleet/RewardItemUI.h"

#include "core/gamemanager.h"
#include "fleet/FleetManager.h"
#include "fleet/InventoryManager.h"
#include "fleet/InventoryManagerUI.h"
#include "fleet/RewardItem.h"
#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"
#include "platform/motion/Animator.h"
#include "platform/sound/Audio.h"
#include "platform/time/Time.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace rv {
namespace {

/// Card widths a second.
constexpr double kFlipSpeed = 10;

std::string ValueText(const RewardItem& card) {
  switch (card.itemType) {
    case RewardItemType::gold:
      return gamemanager::FormatNumberWithoutDecimals(card.rewardBonusValue);
    case RewardItemType::energy: return FormatN(card.rewardBonusValue, 0);
    default:
      return FleetManager::GetSkillPercentageValue(card.rewardBonusName, card.rewardBonusValue);
  }
}

}  // namespace

const Picture* RewardItemUI::PictureOf(const RewardItem& record) {
  const std::string folder = "Images/FleetPanel/RewardItemType/";
  if (record.itemLocation == RewardItemLocation::placeHolder) {
    return LoadPicture(folder + "placeHolder");
  }
  const std::string type = NameOf(record.itemType);
  // Equipment has a folder for its type and a picture for each name inside it. Gold and energy
  // have one picture each, named after the type, so their rewardItemName plays no part in the
  // path.
  return LoadPicture(folder + (record.IsEquipment() ? type + "/" + record.rewardItemName : type));
}

void RewardItemUI::OnEnabled() { InventoryManager::OnTileAdded.Add(this, &RewardItemUI::UpdateUI); }

void RewardItemUI::OnDisabled() { InventoryManager::OnTileAdded.Remove(this); }

// The record must not be null, since its link back to this view is written at once. The view
// shares ownership, so the record stays alive while it is shown here.
void RewardItemUI::Show(std::shared_ptr<RewardItem> record) {
  item = std::move(record);
  item->rewardItemUI = this;
  UpdateUI();
}

void RewardItemUI::UpdateUI() {
  // OnEnabled subscribes without waiting for Show, so an event may reach a view that has no record
  // yet.
  if (!item) return;
  if (item->itemLocation != RewardItemLocation::card) {
    DrawTile();
  } else if (item->itemCollected && item->CardIsOpened) {
    SetActive(false);
  } else {
    DrawCard();
  }
}

void RewardItemUI::DrawTile() {
  const bool empty = item->itemLocation == RewardItemLocation::placeHolder;
  ItemImage->picture = PictureOf(*item);
  ItemBackgroundImage->Load("Images/FleetPanel/Tile_" + NameOf(item->itemLevel));
  ItemBackgroundImage->SetEnabled(!empty);
  LevelFrame->SetColor(empty ? kClear : InventoryManagerUI::BackgroundColorFor(item->itemLevel));
  if (EmptyMark) EmptyMark->SetActive(empty);
}

void RewardItemUI::DrawCard() {
  ItemBackgroundImage->Load(
      item->IsEquipment() ? "Images/FleetPanel/RewardItemLevel/" + NameOf(item->itemLevel)
                          : "Images/FleetPanel/RewardItemType/card_" + NameOf(item->itemType));
  ItemImage->picture = PictureOf(*item);
  ItemNameText->text = item->rewardItemName;
  ItemBonusNameText->text = item->rewardBonusName;
  ItemBonusValueText->text = ValueText(*item);
  // In the middle of a flip the cover is the flip's to move.
  if (!IsPending("StartOpeningCard")) ShowFace(item->CardIsOpened);
  DrawCardSkills();
}

void RewardItemUI::ShowFace(bool shown) {
  ClosedCardImage->SetActive(!shown);
  ItemBackgroundImage->SetActive(shown);
}

void RewardItemUI::DrawCardSkills() {
  SkillsPanel->SetActive(item->IsEquipment());
  // Bounded by both lists, so an item with fewer skills than there are labels is not read past its
  // end.
  for (std::size_t i = 0; i < ItemSkillsObjects.size() && i < item->itemSkills.size(); ++i) {
    const auto& [skill, points] = *(item->itemSkills.begin() + i);
    ItemSkillsObjects[i]->Find<Label>("Name")->text = NameOf(skill).substr(0, 3);
    ItemSkillsObjects[i]->Find<Label>("Value")->text = FormatGeneral(points);
  }
}

void RewardItemUI::OpenCard() {
  // A second routine would pull at the same width as the first, so a tap during a flip is ignored.
  if (!IsPending("StartOpeningCard")) StartRoutine("StartOpeningCard", StartOpeningCard());
}

Routine RewardItemUI::StartOpeningCard() {
  Button& button = *Owner().Get<Button>();
  double& width = Owner().scale.x;
  button.interactable = false;
  Audio::Play("card");
  // At 10 widths a second, a frame of 1/60 s takes off about 0.167, so each half of the flip lasts
  // about six frames. The clamps make the width stop at exactly 0 and 1.
  while (width > 0) {
    width = std::max(0.0, width - Time::FrameTime() * kFlipSpeed);
    co_await NextFrame();
  }
  // The faces are swapped while the width is 0, so the change itself is not seen.
  ShowFace(true);
  Celebrate();
  while (width < 1) {
    width = std::min(1.0, width + Time::FrameTime() * kFlipSpeed);
    co_await NextFrame();
  }
  item->CardIsOpened = true;
  button.interactable = true;
}

void RewardItemUI::Celebrate() {
  RevealEffect->SetTrigger(NameOf(item->itemLevel));
  if (item->itemLevel == RewardItemLevel::legendary) Audio::Play("legendary");
  if (item->itemLevel == RewardItemLevel::epic) Audio::Play("PowerUp46");
  if (item->itemLevel == RewardItemLevel::rare) Audio::Play("Swoosh Shine");
}

void RewardItemUI::OnInventoryStockItemClick() {
  if (!item) return;
  InventoryManagerUI& screen = *InventoryManager::inventoryManagerUIObj;
  // Stored before the screen is refreshed, because the selection mark is worked out by comparing
  // against it.
  InventoryManager::selectedInventoryStockItem = item;
  InventoryManager::SelectInventoryStockItem();
  screen.UpdateInventoryStockItemInfo();
  screen.EnableSelectedEffectForCharacterSlot();
  if (screen.StatsPanel->Active()) screen.OnShowStatsPanel();
  screen.EnableSelectedEffectForInventoryStockPanelUIObjects();
}

void RewardItemUI::EnableDisableSelectedInventoryStockItem() {
  // Compares the records themselves and not rewardItemID, which two inventory items may share.
  InventoryStockItemSelectedImage->SetActive(item == InventoryManager::selectedInventoryStockItem);
}

}  // namespace rv
