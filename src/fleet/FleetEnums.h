#pragma once

#include <optional>
#include <string>
#include <string_view>

// These are saved, and name pictures, by the names of their values.
namespace rv {

enum class RewardItemType { gold, energy, Head, Torso, Legs, Feet, Accessorries };
enum class RewardItemLevel { normal, rare, epic, legendary };
enum class RewardItemLocation { card, inventory, characterSlot, placeHolder };
enum class TicketType { normal, golden };
enum class CharacterRankLevel { FleetDirector, StaffDirector, CEO };
enum class SkillType { Tactics, Cunning, Persuasion, Barter, Morale };

std::string NameOf(RewardItemType value);
std::string NameOf(RewardItemLevel value);
std::string NameOf(RewardItemLocation value);
std::string NameOf(TicketType value);
std::string NameOf(CharacterRankLevel value);
std::string NameOf(SkillType value);

// Each takes the exact name, and gives nothing for any other text.
std::optional<RewardItemType> ParseRewardItemType(std::string_view name);
std::optional<RewardItemLevel> ParseRewardItemLevel(std::string_view name);
std::optional<RewardItemLocation> ParseRewardItemLocation(std::string_view name);
std::optional<TicketType> ParseTicketType(std::string_view name);
std::optional<CharacterRankLevel> ParseCharacterRankLevel(std::string_view name);
std::optional<SkillType> ParseSkillType(std::string_view name);

}  // namespace rv
