/*
 * Turns reward items, chests and characters into the records a snapshot holds, and builds items
 * and characters again from those records. On the way out, cards and worn items share the item
 * overload of RecordOf, and a chest or character gathers the results. On the way back, ItemFrom
 * wraps Restore for worn items, inventory items and chest cards alike. Empty slots take a path of
 * their own both ways: their records lack the level and skills that Restore demands, so whether a
 * slot is full must be settled before an item is built.
 */
#include "persistence/SavedStaff.h"

#include "fleet/FleetManager.h"
#include "fleet/InventoryManager.h"
#include "fleet/RewardChest.h"
#include "persistence/SaveManager.h"
#include "platform/base/Log.h"

namespace rv {
namespace {

SaveManagerRewardItem CardRecordOf(const RewardItem& card) {
  Log::Debug(
      "Saved a RewardItemID {0} for RewardItemName {1} - ItemLevel: {2} - RewardBonusName : {3} - "
      "RewardBonusValue : {4} - ItemType : {5} - ItemCollected : {6} - CardOpened : {7}",
      card.rewardItemID, card.rewardItemName, NameOf(card.itemLevel), card.rewardBonusName,
      card.rewardBonusValue, NameOf(card.itemType), card.itemCollected, card.CardIsOpened);
  SaveManagerRewardItem record = RecordOf(card);
  // A card is saved without a location; ItemFrom reads the missing value back as card.
  record.ItemLocation.reset();
  // The item overload of RecordOf leaves this flag at false, so it is copied here.
  record.CardIsOpened = card.CardIsOpened;
  return record;
}

// Level and skills stay unset, so this record must not reach Restore, whose value() calls would
// throw.
SaveManagerRewardItem EmptySlotRecord(std::optional<RewardItemType> slot) {
  SaveManagerRewardItem record;
  record.ItemType = slot;
  record.ItemLocation = RewardItemLocation::placeHolder;
  return record;
}

void RecordBodySlots(const Character& character, SaveManagerCharacter& record) {
  auto& worn = record.CharacterEquippedItemList;
  for (const RewardItemType slot : kBodySlots) {
    const Character::Item item = character.characterEquippedItemList.ValueOr(slot, nullptr);
    // The item, its own type and the slot's flag must all agree. A helmet-like item filed under
    // another slot, or one whose flag is false, is saved as an empty slot.
    const bool full =
        item && item->itemType == slot && character.isEquippedItemSlotFull.ValueOr(slot, false);
    // One flag and one record go out for every body slot, full or not, in the order of kBodySlots.
    record.IsEquippedItemSlotFull.emplace_back(slot, full);
    worn.emplace_back(slot, full ? RecordOf(*item) : EmptySlotRecord(slot));
    if (!full || character.characterRank != CharacterRankLevel::CEO) continue;
    Log::Debug(
        "SM - Equipped item count for character {0} type :{1} while string type is {1} - Total: "
        "{2}",
        NameOf(character.characterRank), NameOf(slot), worn.size());
  }
}

void RecordAccessories(const Character& character, SaveManagerCharacter& record) {
  auto& worn = record.CharacterEquippedAccessoriesList;
  record.IsEquippedAccessoriesSlotFull = character.isEquippedAccessoriesSlotFull;
  for (const Character::Item& item : character.characterEquippedAccessoriesList) {
    // Before the push, the size of the list is the index of the current item: 0 for the first, 1
    // for the second. A flag list shorter than the item list makes at() throw.
    const bool full = character.isEquippedAccessoriesSlotFull.at(worn.size());
    // An empty accessory place is saved without a type; Dress supplies it when loading.
    worn.push_back(full ? RecordOf(*item) : EmptySlotRecord(std::nullopt));
    if (!full || character.characterRank != CharacterRankLevel::CEO) continue;
    Log::Debug("Character Rank is: {} Equipped Accessorie is: {}Accessory count: {}",
               NameOf(character.characterRank), item->rewardItemName, worn.size());
  }
  // A file holds both accessory places, as it holds every body place, whatever the game data gave.
  while (std::ssize(worn) < kAccessorySlots) {
    worn.push_back(EmptySlotRecord(std::nullopt));
    record.IsEquippedAccessoriesSlotFull.push_back(false);
  }
}

Character::Item ItemFrom(const SaveManagerRewardItem& saved) {
  auto item = std::make_shared<RewardItem>();
  Restore(*item, saved);
  item->itemLocation = saved.ItemLocation.value_or(RewardItemLocation::card);
  return item;
}

void Dress(Character& character, const SaveManagerCharacter& saved) {
  // Going by kBodySlots first adds the slots in that fixed order, whatever the order in the
  // record. A slot the record does not mention is left alone.
  for (const RewardItemType slot : kBodySlots) {
    for (const auto& [place, item] : saved.CharacterEquippedItemList) {
      if (place != slot) continue;
      const bool full = Wears(saved, slot, item);
      character.AddSlotFullStatusForEquippedItem(slot, full);
      character.AddInCharacterEquippedItemList(
          slot, full ? ItemFrom(item) : RewardItem::Placeholder(slot));
    }
  }
  for (std::size_t i = 0; i < saved.CharacterEquippedAccessoriesList.size(); ++i) {
    // Flags and items are matched by index, so the record needs at least as many flags as items,
    // or at() throws.
    const bool full = saved.IsEquippedAccessoriesSlotFull.at(i);
    const Character::Item item = full ? ItemFrom(saved.CharacterEquippedAccessoriesList[i])
                                      : RewardItem::Placeholder(RewardItemType::Accessorries);
    character.AddSlotFullStatusForEquippedAccessories(full);
    character.AddInCharacterEquippedAccessoriesList(item);
    if (!full) continue;
    Log::Info("Character Rank is: {} Equipped Accessorie is: {}", NameOf(saved.CharacterRank),
              item->rewardItemName);
  }
}

}  // namespace

SaveManagerRewardItem RecordOf(const RewardItem& item) {
  return {
      .RewardItemID = item.rewardItemID,
      .RewardItemName = item.rewardItemName,
      .ItemLevel = item.itemLevel,
      .RewardBonusName = item.rewardBonusName,
      .RewardBonusValue = item.rewardBonusValue,
      .ItemType = item.itemType,
      .ItemLocation = item.itemLocation,
      .ItemCollected = item.itemCollected,
      .ItemSkills = EntriesOf<SkillType, double>(item.itemSkills),
  };
}

SaveManagerRewardChest RecordOf(const RewardChest& chest) {
  SaveManagerRewardChest record{
      .ChestID = chest.ChestID,
      .ChestTier = chest.chestTier,
      .RewardCollected = chest.RewardCollected,
      .ChestOpened = chest.chestOpened,
      .RewardsCollectedCount = chest.RewardsCollectedCount,
      .RewardsCount = chest.rewardsCount,
      .RewardsList = {},
  };
  SaveManager::SaveFleetTrainRewardsChestCardsEncrypted(chest, record);
  return record;
}

void SaveManager::SaveFleetTrainRewardsChestCardsEncrypted(const RewardChest& chest,
                                                           SaveManagerRewardChest& record) {
  // Clearing first makes a second call on the same record replace the cards instead of doubling
  // them.
  record.RewardsList.clear();
  for (const auto& card : chest.rewardsList) record.RewardsList.push_back(CardRecordOf(*card));
}

SaveManagerCharacter RecordOf(const Character& character) {
  SaveManagerCharacter record;
  record.CharacterId = character.characterId;
  record.CharacterRank = character.characterRank;
  record.CharacterBonusList = EntriesOf<std::string, double>(character.characterBonusList);
  record.CharacterSkillsList = EntriesOf<SkillType, double>(character.characterSkillsList);
  RecordBodySlots(character, record);
  RecordAccessories(character, record);
  return record;
}

// Leaves itemLocation and CardIsOpened to the callers. Missing names become empty texts, but a
// missing level, type or skill list throws std::bad_optional_access, with the item already partly
// filled.
void Restore(RewardItem& item, const SaveManagerRewardItem& saved) {
  item.rewardItemID = saved.RewardItemID;
  item.rewardItemName = saved.RewardItemName.value_or("");
  item.itemLevel = saved.ItemLevel.value();
  item.rewardBonusName = saved.RewardBonusName.value_or("");
  item.rewardBonusValue = saved.RewardBonusValue;
  item.itemType = saved.ItemType.value();
  item.itemCollected = saved.ItemCollected;
  // CopyEntries only assigns keys, so skills absent from the record would otherwise survive.
  item.itemSkills.clear();
  CopyEntries(saved.ItemSkills.value(), item.itemSkills);
}

// The item must carry the slot's type, and the flags must hold a true entry for that slot; with no
// entry at all the slot counts as empty.
bool Wears(const SaveManagerCharacter& character, RewardItemType slot,
           const SaveManagerRewardItem& item) {
  return item.ItemType == slot &&
         std::ranges::count(character.IsEquippedItemSlotFull, std::pair(slot, true)) > 0;
}

void RestoreInventoryItem(const SaveManagerRewardItem& saved) {
  // The list receives the item that the spawn returns, not the temporary one built from the
  // record.
  const Character::Item item = InventoryManager::SpawnInventoryTile(*ItemFrom(saved));
  Log::Info("Load Item Name: {} Item Id: {}", item->rewardItemName, saved.RewardItemID);
  InventoryManager::AddInInventoryList(item);
}

void RestoreCards(RewardChest& chest, const std::vector<SaveManagerRewardItem>& cards) {
  for (const SaveManagerRewardItem& saved : cards) {
    const Character::Item card = ItemFrom(saved);
    // Set whatever the record says, as a saved location would otherwise be kept by ItemFrom.
    card->itemLocation = RewardItemLocation::card;
    card->CardIsOpened = saved.CardIsOpened;
    FleetManager::PlaceRewardCard(chest, *card);
  }
}

std::shared_ptr<Character> CharacterFrom(const SaveManagerCharacter& saved) {
  auto character = std::make_shared<Character>();
  character->characterId = saved.CharacterId;
  character->characterRank = saved.CharacterRank;
  CopyEntries(saved.CharacterBonusList, character->characterBonusList);
  CopyEntries(saved.CharacterSkillsList, character->characterSkillsList);
  Dress(*character, saved);
  return character;
}

}  // namespace rv
