#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "fleet/FleetEnums.h"
#include "services/TimedRewards.h"
#include "ui/TutorialManager.h"

/// One spelling of "to its name" and "from its name" for every enumeration that is saved.
namespace rv::SavedNames {

inline constexpr std::array<std::string_view, 3> kPositions{"none", "Top", "Bottom"};

inline std::string Of(TutorialPosition value) {
  return std::string(kPositions.at(static_cast<std::size_t>(value)));
}
inline std::string Of(RewardKind value) { return RewardKindName(value); }
inline std::string Of(const std::string& value) { return value; }
std::string Of(auto value) { return NameOf(value); }

inline std::optional<TutorialPosition> ParsePosition(std::string_view name) {
  for (std::size_t i = 0; i < kPositions.size(); ++i) {
    if (kPositions[i] == name) return static_cast<TutorialPosition>(i);
  }
  return std::nullopt;
}

/// Gives nothing for a text that is not the exact name of a value.
template <class Enum>
inline constexpr auto Parse = nullptr;
template <>
inline constexpr auto Parse<TutorialPosition> = ParsePosition;
template <>
inline constexpr auto Parse<RewardKind> = ParseRewardKind;
template <>
inline constexpr auto Parse<RewardItemType> = ParseRewardItemType;
template <>
inline constexpr auto Parse<RewardItemLevel> = ParseRewardItemLevel;
template <>
inline constexpr auto Parse<RewardItemLocation> = ParseRewardItemLocation;
template <>
inline constexpr auto Parse<TicketType> = ParseTicketType;
template <>
inline constexpr auto Parse<CharacterRankLevel> = ParseCharacterRankLevel;
template <>
inline constexpr auto Parse<SkillType> = ParseSkillType;

}  // namespace rv::SavedNames
