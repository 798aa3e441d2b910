#pragma once

#include <array>
#include <memory>

#include "fleet/Character.h"
#include "persistence/SaveRecords.h"

// Items, chests and characters, to their records and back.
namespace rv {

inline constexpr std::array kBodySlots{RewardItemType::Head, RewardItemType::Torso,
                                       RewardItemType::Legs, RewardItemType::Feet};
inline constexpr int kAccessorySlots = 2;

/// Of an item in the inventory or on a character.
SaveManagerRewardItem RecordOf(const RewardItem& item);
SaveManagerRewardChest RecordOf(const RewardChest& chest);
SaveManagerCharacter RecordOf(const Character& character);

/// Gives the item the values of the record, all but where the item lies and whether its card is
/// open, which the callers know better.
void Restore(RewardItem& item, const SaveManagerRewardItem& saved);

/// The slot is marked full, and the item saved under it belongs there.
bool Wears(const SaveManagerCharacter& character, RewardItemType slot,
           const SaveManagerRewardItem& item);

/// Makes a tile for the item, at the end of the inventory.
void RestoreInventoryItem(const SaveManagerRewardItem& saved);
/// Appends the cards that the record holds; nothing is rolled or credited.
void RestoreCards(RewardChest& chest, const std::vector<SaveManagerRewardItem>& cards);
std::shared_ptr<Character> CharacterFrom(const SaveManagerCharacter& saved);

}  // namespace rv
