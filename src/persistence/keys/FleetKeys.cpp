// The preference keys of the fleet, its chests and cards, the inventory and the staff.

#include "core/gamemanager.h"
#include "fleet/FleetManager.h"
#include "fleet/FleetTrain.h"
#include "fleet/InventoryManager.h"
#include "fleet/RewardChest.h"
#include "fleet/RewardItem.h"
#include "fleet/RewardItemUI.h"
#include "persistence/LoadPlayerDataPrefs.h"
#include "persistence/SaveGameData.h"
#include "persistence/SavedStaff.h"
#include "persistence/keys/Entries.h"
#include "platform/base/Log.h"

namespace rv {
namespace {

using Item = SaveManagerRewardItem;

// These limits go to Entries::Count, which applies them only while reading; writing stores a
// larger count as it is.
constexpr int kSkills = 5;
constexpr int kMostChests = 3;
constexpr int kMostCards = 6;
constexpr int kMostCharacters = 100;

/// Each skill's name under its position, and its points under its name.
void SkillKeys(Entries entries, const std::string& prefix, SavedMap<SkillType, double>& skills) {
  // The loop runs over the elements already there, so a reader must first give `skills` its stored
  // size. The name has to come before the points, because the second key is built from the name
  // just read: with prefix "P_", position 0 reads a name S from "P_SkillKey_0", then its points
  // from "P_SkillValue_S".
  for (int i = 0; auto& [skill, points] : skills) {
    entries.Value(Format("{}SkillKey_{}", prefix, i++), skill);
    entries.Value(Format("{}SkillValue_{}", prefix, NameOf(skill)), points);
  }
}

// Sizes the item's skills for SkillKeys. While writing, the count is the present size and the
// resize changes nothing; while reading, it makes the empty places that SkillKeys fills, and a
// missing count gives none. The returned reference points into `item`.
SavedMap<SkillType, double>& CountedSkills(Entries entries, const std::string& key, Item& item) {
  if (!item.ItemSkills) item.ItemSkills.emplace();
  item.ItemSkills->resize(entries.Count(key, item.ItemSkills->size(), kSkills));
  return *item.ItemSkills;
}

/// Several items can write to the skill keys under `shared`, so each also has keys of its own,
/// which carry its `place` and are read in preference.
void ItemKeys(Entries entries, Item& item, const std::function<std::string(std::string)>& key,
              const std::string& shared, const std::string& place) {
  entries.Value(key("ItemName"), item.RewardItemName);
  entries.Value(key("ItemLevel"), item.ItemLevel);
  entries.Value(key("ItemBonusName"), item.RewardBonusName);
  entries.Value(key("ItemBonusValue"), item.RewardBonusValue);
  entries.Value(key("ItemType"), item.ItemType);
  entries.Value(key("ItemLocation"), item.ItemLocation);
  entries.Value(key("IsItemCollected"), item.ItemCollected);
  // The count must be read before either set of skill keys, which are walked by the size of
  // `skills`.
  auto& skills = CountedSkills(entries, key("ItemSkillsCount"), item);
  const std::string own = Format("{}Place_{}_", shared, place);
  // Has is true for all keys while writing, so both sets are written. While reading, just one is
  // taken: the item's own if its first skill is there, otherwise the shared one. With shared
  // prefix "InventoryStockItemType_7_" and place 0, the key asked for is
  // "InventoryStockItemType_7_Place_0_SkillKey_0".
  const bool hasOwn = entries.Has(own + "SkillKey_0");
  if (hasOwn) SkillKeys(entries, own, skills);
  if (!hasOwn || !entries.Reading()) SkillKeys(entries, shared, skills);
  if (entries.Reading()) CheckItem(item);
}

/// Reading gives the stored values to a card that the chest already holds, which keeps its place.
void CardKeys(Entries entries, const std::string& prefix, RewardItem& live) {
  // The entries fill this copy, and the live card is changed only after CheckCard, so a card whose
  // entries cannot be used stays as it was.
  Item card = RecordOf(live);
  card.CardIsOpened = live.CardIsOpened;
  // The id comes from the live card and is not itself stored, so a card finds its entries only if
  // it has the id it was saved under. Prefix "FleetTrain_2_Chest_1" and id 5 give
  // "FleetTrain_2_Chest_1_rewardItemName5"; a word that ends in an underscore gives
  // "..._rewardBonusValue_5".
  const auto key = [&](const char* word) {
    return Format("{}_{}{}", prefix, word, card.RewardItemID);
  };
  entries.Value(key("rewardItemName"), card.RewardItemName);
  entries.Value(key("rewardItemlevel"), card.ItemLevel);
  entries.Value(key("rewardBonusName"), card.RewardBonusName);
  entries.Value(key("rewardBonusValue_"), card.RewardBonusValue);
  entries.Value(key("rewardItemType_"), card.ItemType);
  entries.Value(key("itemCollected_"), card.ItemCollected);
  entries.Value(key("cardIsOpened_"), card.CardIsOpened);
  auto& skills = CountedSkills(entries, key("itemSkillsCount_"), card);
  // The skill names of card 5 thus lie under "..._rewardItemType_5_ItemSkillKey_0" and onwards.
  SkillKeys(entries, key("rewardItemType_") + "_Item", skills);
  for (const auto& [skill, points] : skills) {
    Log::Info("{} a card Key : {} Key : {} \n value:{} \n ", entries.Reading() ? "Loaded" : "saved",
              card.RewardItemID, NameOf(skill), points);
  }
  // From here on the live card is changed, which only a read may do.
  if (!entries.Reading()) return;
  CheckCard(card);
  Restore(live, card);
  live.CardIsOpened = card.CardIsOpened;
  if (live.rewardItemUI) live.rewardItemUI->UpdateUI();
}

/// Reading adds that many new cards after those that the chest holds.
void CardCount(Entries entries, const FleetTrain& train, RewardChest& chest) {
  // This key has "chest" in small letters where Cards has "Chest". Both spellings are part of the
  // saved format, and changing one would cut off the entries already stored.
  const auto key = Format("FleetTrain_{}_chest_{}_rewardsCount", train.TrainID, chest.ChestID);
  const int count = entries.Count(key, chest.rewardsList.size(), kMostCards);
  if (!entries.Reading()) return;
  // Since this adds cards and replaces none, a chest that holds 2 cards and reads a count of 3
  // ends up with 5.
  for (int i = 0; i < count; ++i) {
    FleetManager::InstantiateRewardCard(chest, RewardItemLevel::normal);
  }
}

// Makes no cards: it covers those in the list at the time, so a reader that starts from an empty
// chest has to run CardCount first.
void Cards(Entries entries, const FleetTrain& train, RewardChest& chest) {
  const std::string prefix = Format("FleetTrain_{}_Chest_{}", train.TrainID, chest.ChestID);
  for (const auto& card : chest.rewardsList) CardKeys(entries, prefix, *card);
}

void ChestKeys(Entries entries, const FleetTrain& train, RewardChest& chest) {
  const auto key = [&](const char* word) {
    return Format("FleetTrain_{}_{}_{}", train.TrainID, word, chest.ChestID);
  };
  // The tier reaches the chest only after Within has been given it with the bounds 1 and 4, so a
  // stored tier that is refused does not replace the present one.
  const int tier = entries.Pass(key("ChestTier"), chest.chestTier);
  Within(key("ChestTier"), tier, 1, 4);
  chest.chestTier = tier;
  entries.Value(key("RewardCollected"), chest.RewardCollected);
  entries.Value(key("ChestOpened"), chest.chestOpened);
  chest.RewardsCollectedCount =
      entries.Count(key("rewardsCollectedCount"), chest.RewardsCollectedCount, kMostCards);
  chest.rewardsCount = entries.Count(key("totalRewardsCount"), chest.rewardsCount, kMostCards);
  // CardCount makes the cards while reading and Cards fills them, so their order matters. The
  // panel is refreshed after both, when the chest has all its values.
  CardCount(entries, train, chest);
  Cards(entries, train, chest);
  if (entries.Reading()) chest.UpdateUI();
  Log::Info("{} a chest : {} for fleet : {} \n Tier:{} \n Collected {} \n Opened {}  ",
            entries.Reading() ? "Loaded" : "saved", chest.ChestID, train.TrainID, tier,
            chest.RewardCollected, chest.chestOpened);
}

// Chests are found by the ids they carry, and none are made here. TrainKeys makes them before it
// calls this, while LoadFleetChests relies on the train having them already.
void Chests(Entries entries, const FleetTrain& train) {
  if (entries.Reading()) Log::Info("got in loading chests");
  for (const Ref<RewardChest>& chest : train.RewardChestList) ChestKeys(entries, train, *chest);
}

void TrainKeys(Entries entries, FleetTrain& train) {
  const std::string id = std::to_string(train.TrainID);
  // The train's id, not its position in the list, is in all its keys, so trains can be reordered
  // without mixing up their entries.
  entries.Value("TrainLocked_" + id, train.trainLocked);
  train.TrainRewardsCount =
      entries.Count("FleetTrainRewardsCount_" + id, train.TrainRewardsCount, kMostChests);
  train.ChestCollected =
      entries.Count("FleetTrainChestCollected_" + id, train.ChestCollected, kMostChests);
  entries.Value("FleetTrainChestSpawned_" + id, train.chestSpawned);
  // Writing passes this block by and goes on to whatever chests the train holds, whether or not it
  // is marked as spawned.
  if (entries.Reading()) {
    // The chest entries are read only once the chests that they describe are made.
    if (!train.chestSpawned || train.TrainRewardsCount <= 0) return;
    // ChestID is part of the chest keys but is never read back, so the new chests must come with
    // the ids that the saved ones had.
    for (int i = 0; i < train.TrainRewardsCount; ++i)
      FleetManager::InstantiateRewardChest(train, 2);
  }
  Chests(entries, train);
}

void Trains(Entries entries) {
  for (const Ref<FleetTrain>& train : gamemanager::fleetTrainsList) TrainKeys(entries, *train);
}

void Trips(Entries entries) {
  if (entries.Reading())
    Log::Info("Fleet train count is : {}", gamemanager::fleetTrainsList.size());
  for (const Ref<FleetTrain>& train : gamemanager::fleetTrainsList) {
    const std::string id = std::to_string(train->TrainID);
    entries.Value("RewardTimerHasBeenStarted_" + id, train->rewardTimerHasBeenStarted);
    // The time left passes through a local float because the train offers it through a getter and
    // a setter.
    const float left = entries.Pass("TrainRewardTimeRemaining_" + id,
                                    static_cast<float>(train->TrainRewardTime()));
    if (entries.Reading()) train->SetTrainRewardTime(left);
    entries.Value("RewardIsReady_" + id, train->rewardIsReady);
    entries.Value("CurrentTicketType_" + id, train->CurrentTicketType);
    // Comes last so that the time away is taken into account on the stored state, not on what the
    // train held before the read.
    if (entries.Reading()) train->ReduceIdleRewardTime(LoadPlayerDataPrefs::GetIdleTime());
  }
}

void TicketsAndBonuses(Entries entries) {
  // The kinds come from the pool itself, so a stored quantity of a kind that is not in the pool is
  // never looked at, and a kind without an entry keeps the count it has.
  for (auto& [kind, count] : FleetManager::ticketsPool) {
    entries.IfPresent("TicketQuantity_" + kind, count);
  }
  for (auto& [name, value] : FleetManager::fleetRewardCardBonusNameList) {
    // No check for presence here, unlike the tickets: a missing value reads as zero or ends the
    // read, depending on its type.
    entries.Value(Format("RewardBonusName_{}", name), value);
    Log::Info("{} a reward key {} with value {}", entries.Reading() ? "Loaded" : "Saved", name,
              value);
  }
}

void Inventory(Entries entries) {
  const auto& items = InventoryManager::inventoryRewardItemList;
  const int count = entries.Count("InventoryListCount", items.size(),
                                  InventoryManager::inventoryRewardItemListMaxCap);
  for (int i = 0; i < count; ++i) {
    // Writing starts from the live item's record, reading from a blank one that the entries below
    // fill.
    Item item = entries.Reading() ? Item() : RecordOf(*items[i]);
    // The id has to come first, since the item's other keys and the prefix of its skills contain
    // it.
    entries.Value(Format("InventoryStockItemId_{}", i), item.RewardItemID);
    // The irregular joins are part of the saved format. Item 7 in position 0 has
    // "InventoryStockItemName_0_RewardId_7", but "InventoryStockItemLevel_0RewardId_7" and
    // "IsItemCollected_0RewardId_7".
    const auto key = [&](const std::string& word) {
      return Format("{}{}_{}{}RewardId_{}", word == "IsItemCollected" ? "" : "InventoryStock", word,
                    i, word == "ItemName" ? "_" : "", item.RewardItemID);
    };
    // The shared prefix holds the id and no position, so two items with id 7 write the same shared
    // skill keys. The position, given as the place, keeps their own sets apart.
    ItemKeys(entries, item, key, Format("InventoryStockItemType_{}_", item.RewardItemID),
             std::to_string(i));
    // Each item is handed over as soon as it has been read and checked, so if a later one fails,
    // the earlier ones are already restored.
    if (entries.Reading()) RestoreInventoryItem(item);
  }
}

/// `infix` is what an accessory's keys have in front of each word.
void WornKeys(Entries entries, Item& item, const std::string& prefix, const std::string& infix,
              const std::string& place) {
  // For character 3, the id of the first accessory is under
  // "CharacterEquippedAccessorie_3_AccessorieItemId_0". Body slots have an empty infix and the
  // slot's name as place.
  const auto key = [&](const std::string& word) { return prefix + infix + word + "_" + place; };
  entries.WriteOnly(key(infix.empty() ? "ItemValue" : "Value"), std::string("RewardItem"));
  entries.Value(key("ItemId"), item.RewardItemID);
  // The prefix names just the character, so all the body items of one character share one set of
  // skill keys, and the accessories another. The place tells them apart.
  ItemKeys(entries, item, key, prefix, place);
}

void BodySlotKeys(Entries entries, SaveManagerCharacter& character, int position) {
  const std::string prefix = Format("CharacterEquippedItemType_{}_", character.CharacterId);
  auto& worn = character.CharacterEquippedItemList;
  // This key carries the position in the staff list, not the character's id.
  // IsEquippedItemSlotFull is indexed along with `worn` below but is not resized, so it needs an
  // element for each slot.
  worn.resize(entries.Count(Format("ItemTypesCount_{}", position), worn.size(), kBodySlots.size()));
  for (std::size_t i = 0; i < worn.size(); ++i) {
    const std::string slot = NameOf(worn[i].first);
    Item& item = worn[i].second;
    bool& full = character.IsEquippedItemSlotFull[i].second;
    entries.WriteOnly(Format("{}ItemSlotFullKey_{}", prefix, i), slot);
    entries.WriteOnly(Format("{}ItemSlotFullValue_{}", prefix, i), full);
    if (entries.Reading()) {
      // The same key that ItemKeys writes as "ItemType" for this slot, read ahead of the item to
      // learn whether there is one. A missing entry gives "", which does not match a named slot.
      const std::string type = entries.Pass<std::string>(prefix + "ItemType_" + slot, "");
      Log::Error("LPD - Equipped item for character {} is {} while string type is {}",
                 character.CharacterId, type, slot);
      // An emptied slot leaves the entries of its last item behind.
      full = type == slot;
      // A matching type may be left over from an item since removed, so a stored flag has the last
      // word. Without that flag, the match alone marks the slot as full.
      if (full) entries.IfPresent(Format("{}ItemSlotFullValue_{}", prefix, i), full);
    }
    if (!full) continue;
    entries.WriteOnly(prefix + "ItemKey_" + slot, slot);
    WornKeys(entries, item, prefix, "", slot);
    if (entries.Reading()) continue;
    // The name can be dereferenced here because ItemKeys has passed it through Value, which gives
    // an empty optional a value even while writing.
    Log::Info("Item Name is: {}Character id is: {}", *item.RewardItemName, character.CharacterId);
    Log::Info("Item Name: {} Character Rank is: {}", *item.RewardItemName,
              NameOf(character.CharacterRank));
  }
}

void AccessoryKeys(Entries entries, SaveManagerCharacter& character, int position) {
  const int id = character.CharacterId;
  const std::string prefix = Format("CharacterEquippedAccessorie_{}_", id);
  auto& worn = character.CharacterEquippedAccessoriesList;
  auto& full = character.IsEquippedAccessoriesSlotFull;
  const auto countKey = Format("CharacterEquippedAccessoriesListCount_{}_Id_{}", position, id);
  worn.resize(entries.Count(countKey, worn.size(), kAccessorySlots));
  // Keeps the flags as long as the list, since the loop indexes both.
  full.resize(worn.size());
  for (std::size_t i = 0; i < worn.size(); ++i) {
    // Unlike the flag of a body slot, this one must be there: it is held as text, and a missing
    // one ends the read. The odd spelling is part of the key and has to stay for stored
    // accessories to be found.
    full[i] = entries.Pass<bool>(Format("{}AccessorieIsSlotFullVakue_{}", prefix, i), full[i]);
    if (!full[i]) continue;
    WornKeys(entries, worn[i], prefix, "Accessorie", std::to_string(i));
    if (entries.Reading()) continue;
    Log::Info("Accessorie name is: {} Character Rank is: {}", *worn[i].RewardItemName,
              NameOf(character.CharacterRank));
  }
}

void CharacterKeys(Entries entries, SaveManagerCharacter& character, int position) {
  // A reference, so once the next line has read the stored id, the keys built after it use that
  // id. Position 0 with id 12 gives "CharacterRank_0_Id_12".
  int& id = character.CharacterId;
  entries.Value(Format("CharacterId_{}", position), id);
  entries.Value(Format("CharacterRank_{}_Id_{}", position, id), character.CharacterRank);
  BodySlotKeys(entries, character, position);
  AccessoryKeys(entries, character, position);
  // Only values are stored for bonuses and skills. Their names come from the record, so while
  // reading they are those of a newly made Character.
  for (auto& [name, value] : character.CharacterBonusList) {
    entries.Value(Format("CharacterId_{}_CharacterBonusName_{}", id, name), value);
  }
  for (auto& [skill, points] : character.CharacterSkillsList) {
    entries.Value(Format("CharacterSkillName_{}_CharacterId_{}", id, NameOf(skill)), points);
  }
}

void Staff(Entries entries) {
  auto& staff = gamemanager::characterList;
  const int count = entries.Count("CharacterListCount", staff.size(), kMostCharacters);
  // Cleared only after the count has been accepted, so a count out of range leaves the present
  // staff in place.
  if (entries.Reading()) staff.clear();
  for (int i = 0; i < count; ++i) {
    SaveManagerCharacter character = RecordOf(entries.Reading() ? Character() : *staff[i]);
    CharacterKeys(entries, character, i);
    // A character joins the staff once all its entries are read. If the third one fails, the first
    // two remain and nobody follows.
    if (entries.Reading()) gamemanager::AddCharacter(CharacterFrom(character));
  }
}

}  // namespace

// Each save here has a load further down that runs the same section, so a key changed in the
// section changes for both.
void SaveGameData::SaveFleetTrainTimedRewards() { Entries::Write(Trips); }
void SaveGameData::SaveFleetTrain() { Entries::Write(Trains); }
void SaveGameData::SaveFleetManager() { Entries::Write(TicketsAndBonuses); }
void SaveGameData::SaveInventory() { Entries::Write(Inventory); }
void SaveGameData::SaveCharacterEquippedSlot() { Entries::Write(Staff); }

// Rewrites the card count and the cards of one chest and leaves its tier, flags and other counts
// as they were last stored.
void SaveGameData::SaveFleetTrainRewardsChestCards(FleetTrain& train, RewardChest& chest) {
  Entries::Write([&](Entries entries) {
    CardCount(entries, train, chest);
    Cards(entries, train, chest);
  });
}

bool LoadPlayerDataPrefs::LoadFleetTrainTimedRewards() { return Entries::Read(Trips); }
bool LoadPlayerDataPrefs::LoadFleetTrain() { return Entries::Read(Trains); }
bool LoadPlayerDataPrefs::LoadFleetManager() { return Entries::Read(TicketsAndBonuses); }
bool LoadPlayerDataPrefs::LoadInventory() { return Entries::Read(Inventory); }
bool LoadPlayerDataPrefs::LoadCharacterEquippedSlots() { return Entries::Read(Staff); }

bool LoadPlayerDataPrefs::LoadFleetChests(FleetTrain& train) {
  return Entries::Read([&](Entries entries) { Chests(entries, train); });
}

// Leaves out CardCount, so it refreshes the cards that the chest holds and can be repeated without
// adding more.
bool LoadPlayerDataPrefs::LoadChestCards(FleetTrain& train, RewardChest& chest) {
  return Entries::Read([&](Entries entries) { Cards(entries, train, chest); });
}

}  // namespace rv
