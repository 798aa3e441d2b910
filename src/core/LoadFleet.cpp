// The game data's staff characters and fleet trains.

#include "core/LoadGameData.h"
#include "core/gamemanager.h"
#include "core/utils.h"
#include "fleet/Character.h"
#include "fleet/FleetTrain.h"
#include "platform/base/Strings.h"

namespace rv {
namespace {

using namespace utils;

// An unknown rank ends the load, so the character never reaches the list that RequireEveryRank
// examines.
CharacterRankLevel ReadRank(const XmlElement& element) {
  const auto rank = ParseCharacterRankLevel(Trim(element.text));
  if (!rank) throw GameDataError(element, "is not FleetDirector, StaffDirector or CEO");
  return *rank;
}

// The tags of the children name the slots; their content is not read. Each slot gets a placeholder
// item and is marked as not full.
void SetCharacterEquippedItems(Character& character, const XmlElement& list) {
  using enum RewardItemType;
  for (const XmlElement& child : list.children) {
    const auto type = ParseRewardItemType(child.name);
    // A tag that is no item type gives an empty optional, which differs from all four values, so
    // it is skipped here too and `*type` below holds a value.
    if (type != Head && type != Torso && type != Legs && type != Feet) continue;
    character.AddInCharacterEquippedItemList(*type, RewardItem::Placeholder(*type));
    character.AddSlotFullStatusForEquippedItem(*type, false);
  }
}

// Each matching child appends one placeholder and one "not full" entry, so the two lists grow in
// step and share their order.
void SetCharacterEquippedAccessories(Character& character, const XmlElement& list) {
  for (const XmlElement& child : list.children) {
    if (child.name != "Accessorie1" && child.name != "Accessorie2") continue;
    character.AddInCharacterEquippedAccessoriesList(
        RewardItem::Placeholder(RewardItemType::Accessorries));
    character.AddSlotFullStatusForEquippedAccessories(false);
  }
}

void SetCharacterObj(Character& character, const XmlElement& element) {
  ReadChildren(element,
               {{"CharacterId", Into(character.characterId)},
                {"CharacterEquippedItemList",
                 [&](const XmlElement& list) { SetCharacterEquippedItems(character, list); }},
                {"CharacterEquippedAccessoriesList", [&](const XmlElement& list) {
                   SetCharacterEquippedAccessories(character, list);
                 }}});
  // Read apart from the other children because the rank must be present: RequireEveryRank depends
  // on it.
  character.characterRank = ReadRank(RequireChild(element, "CharacterRank"));
}

FleetTrain& LoadFleetTrainNode(const XmlElement& element) {
  return InstantiateNamed<FleetTrain>(element, "FleetPrefab", "Prefabs/Fleet/");
}

void SetFleetObj(FleetTrain& train, const XmlElement& element) {
  ReadChildren(element, {{"TrainLocked", Into(train.trainLocked)},
                         {"TrainSpriteName", Into(train.TrainSpriteName)},
                         {"RequirementCrafts", Into(train.RequirementCrafts)},
                         {"RequirementCash", Into(train.RequirementCash)},
                         {"RequirementEnergy", Into(train.RequirementEnergy)}});
  // Numbers the trains from 1 in loading order: with two already listed, this one becomes 3. It
  // must be set before AddFleetTrain, and LoadFleetNodes then uses it in the object's name.
  train.TrainID = static_cast<int>(gamemanager::fleetTrainsList.size()) + 1;
}

}  // namespace

void LoadGameData::LoadCharacterNodes(const XmlElement& element) {
  // A character is a plain shared object, not a scene object made from a prefab. It is filled
  // before it is added, so a failure leaves the list as it was.
  const auto character = std::make_shared<Character>();
  SetCharacterObj(*character, element);
  gamemanager::AddCharacter(character);
}

void LoadGameData::LoadFleetNodes(const XmlElement& element) {
  FleetTrain& train = LoadFleetTrainNode(element);
  SetFleetObj(train, element);
  train.Owner().name = Format("FleetTrain_{}", train.TrainID);
  gamemanager::AddFleetTrain(&train);
}

}  // namespace rv
