/*
 * Turns enum values into their names and back through one table per enum. A value's number is its
 * position in the table, so both directions depend on the tables and the enums having the same
 * order.
 */
#include "fleet/FleetEnums.h"

#include <algorithm>
#include <array>

namespace rv {
namespace {

// The spellings are what saves contain, so a changed one, even "Accessorries", no longer matches
// older data.
constexpr std::array kTypes{"gold", "energy", "Head", "Torso", "Legs", "Feet", "Accessorries"};
constexpr std::array kLevels{"normal", "rare", "epic", "legendary"};
constexpr std::array kLocations{"card", "inventory", "characterSlot", "placeHolder"};
constexpr std::array kTickets{"normal", "golden"};
constexpr std::array kRanks{"FleetDirector", "StaffDirector", "CEO"};
constexpr std::array kSkills{"Tactics", "Cunning", "Persuasion", "Barter", "Morale"};

std::string NameIn(const auto& names, auto value) {
  // A value beyond its table makes at() throw, so a new enumerator needs its name added here too.
  return names.at(static_cast<std::size_t>(value));
}

// The caller names the enum because a word alone does not settle it: "normal" is both an item
// level and a ticket type.
template <class Enum>
std::optional<Enum> ParseIn(const auto& names, std::string_view name) {
  const auto found = std::find(names.begin(), names.end(), name);
  if (found == names.end()) return std::nullopt;
  // "epic" is found at position 2, which becomes RewardItemLevel::epic.
  return static_cast<Enum>(found - names.begin());
}

}  // namespace

std::string NameOf(RewardItemType value) { return NameIn(kTypes, value); }
std::string NameOf(RewardItemLevel value) { return NameIn(kLevels, value); }
std::string NameOf(RewardItemLocation value) { return NameIn(kLocations, value); }
std::string NameOf(TicketType value) { return NameIn(kTickets, value); }
std::string NameOf(CharacterRankLevel value) { return NameIn(kRanks, value); }
std::string NameOf(SkillType value) { return NameIn(kSkills, value); }

std::optional<RewardItemType> ParseRewardItemType(std::string_view name) {
  return ParseIn<RewardItemType>(kTypes, name);
}

std::optional<RewardItemLevel> ParseRewardItemLevel(std::string_view name) {
  return ParseIn<RewardItemLevel>(kLevels, name);
}

std::optional<RewardItemLocation> ParseRewardItemLocation(std::string_view name) {
  return ParseIn<RewardItemLocation>(kLocations, name);
}

std::optional<TicketType> ParseTicketType(std::string_view name) {
  return ParseIn<TicketType>(kTickets, name);
}

std::optional<CharacterRankLevel> ParseCharacterRankLevel(std::string_view name) {
  return ParseIn<CharacterRankLevel>(kRanks, name);
}

std::optional<SkillType> ParseSkillType(std::string_view name) {
  return ParseIn<SkillType>(kSkills, name);
}

}  // namespace rv
