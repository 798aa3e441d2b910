// What chance decides about a chest and its cards.
#include <cmath>
#include <limits>

#include "core/gamemanager.h"
#include "core/store.h"
#include "fleet/FleetManager.h"
#include "fleet/RewardChest.h"
#include "fleet/RewardItem.h"
#include "platform/base/Random.h"
#include "platform/storage/Resources.h"

namespace rv {
namespace {

using enum RewardItemLevel;

/// Both ends are included.
struct Band {
  int first;
  int last;

  bool Holds(int roll) const { return first <= roll && roll <= last; }
  // One is added because Random::Int leaves out its upper end.
  int Draw() const { return Random::Int(first, last + 1); }
};

/// The rolls, from 1 to 99, that give each level. Those between the bands give `otherwise`.
struct LevelTable {
  Band normal;
  Band rare;
  Band epic;
  RewardItemLevel otherwise;
};

// Here a roll of 80 lies between the bands and gives epic, so epic comes from 80, 98 and 99: 3
// rolls in 99.
constexpr LevelTable kTableA{{1, 79}, {81, 97}, {98, 99}, epic};
constexpr LevelTable kTableB{{1, 74}, {76, 97}, {98, 99}, epic};
constexpr LevelTable kTableC{{1, 59}, {66, 94}, {96, 98}, legendary};
constexpr LevelTable kTableD{{1, 59}, {61, 89}, {91, 98}, legendary};
// Rolls 40, 80 and 95 to 99 fall outside the bands, so 7 in 99 give legendary.
constexpr LevelTable kTableE{{1, 39}, {41, 79}, {81, 94}, legendary};

/// By chest tier.
constexpr std::array<Band, 4> kEnergy{{{1, 9}, {1, 19}, {5, 19}, {5, 49}}};
/// By item level.
constexpr std::array<Band, 4> kSkillPoints{{{1, 4}, {6, 11}, {13, 17}, {19, 24}}};
constexpr float kSkillGrowthPerLevel = 1.15f;

RewardItemLevel Roll(const LevelTable& table) {
  const int roll = Band{1, 99}.Draw();
  if (table.normal.Holds(roll)) return normal;
  if (table.rare.Holds(roll)) return rare;
  return table.epic.Holds(roll) ? epic : table.otherwise;
}

/// `index` counts the chest's equipment cards from 0.
RewardItemLevel EquipmentLevel(int tier, std::size_t index) {
  switch (tier) {
    case 1: return Roll(kTableA);
    case 2: return Roll(kTableB);
    // The first equipment card of this tier is always rare; the second rolls on table C and the
    // later ones on table D.
    case 3: return index == 0 ? rare : Roll(index == 1 ? kTableC : kTableD);
    default: return index == 0 ? epic : Roll(kTableE);
  }
}

double GoldBase(int tier) {
  switch (tier) {
    case 1: return Random::Int(10'000'000, 100'000'000);
    case 2: return Random::Int(100'000'000, 500'000'000);
    case 3: return Random::Int(500'000'000, 1'000'000'000);
    case 4: return Random::Float(1e9f, 1e10f);
    default: return 0;
  }
}

}  // namespace

const FleetManager::TierWeights& FleetManager::WeightsFor(TicketType ticket, int chestCount) {
  const auto& rows = ticket == TicketType::golden ? GoldenTicketRewardsProbability
                                                  : NormalTicketRewardsProbability;
  // The rows stand for 1, 2 and 3 chests. A count outside that range uses the nearest row, so 5
  // chests read the third.
  return rows[std::clamp(chestCount, 1, 3) - 1];
}

int FleetManager::RollChestTier(TicketType ticket, int chestCount, int chestIndex) {
  const int roll = Random::Int(0, 100);
  const bool golden = ticket == TicketType::golden;
  // The first chest of a golden ticket is the top tier whatever the roll.
  if (golden && chestIndex == 0) return 4;
  const TierWeights& weights = WeightsFor(ticket, chestCount);
  const int first = weights[0];
  const int second = first + weights[1];
  const int lowestTier = golden ? 2 : 1;
  // With weights of 50 and 30, say, rolls 1 to 49 give the lowest tier, 52 to 79 the next and 82
  // to 99 the third, while 0, 50, 51, 80 and 81 match no band. The third weight is not read.
  if (Band{1, first - 1}.Holds(roll)) return lowestTier;
  if (Band{first + 2, second - 1}.Holds(roll)) return lowestTier + 1;
  // The few rolls between the bands give the poorest chest, even on a golden ticket.
  return Band{second + 2, 99}.Holds(roll) ? lowestTier + 2 : 1;
}

// Works out the next card from how many the chest already holds, so a partly filled chest carries
// on where it stopped. The first two cards are gold and energy; with three in the list, the next
// is equipment card 1, counted from 0.
void FleetManager::InstantiateNextCard(RewardChest& chest) {
  constexpr std::size_t kFundsCards = 2;
  const std::size_t index = chest.rewardsList.size();
  if (index >= kFundsCards) {
    InstantiateRewardCard(chest, EquipmentLevel(chest.chestTier, index - kFundsCards));
    return;
  }
  // Tiers 3 and 4 give gold first and then energy; the lower tiers give them the other way round.
  const std::size_t goldIndex = chest.chestTier >= 3 ? 0 : 1;
  InstantiateRewardCard(chest, index == goldIndex ? RewardItemType::gold : RewardItemType::energy);
}

double FleetManager::GetGoldCardBonus(int tier) {
  double levels = 0;
  for (const Ref<store>& car : gamemanager::storeList) {
    if (car->storeUnlocked) levels += car->storeCount;
  }
  if (levels == 0) levels = 1;
  // Unlocked stores with counts of 10 and 25 multiply the base by 36. With none counted, levels
  // becomes 1 and the base is doubled.
  return std::nearbyint(gamemanager::CalculateShareHolderBonus(GoldBase(tier) * (1 + levels)));
}

double FleetManager::GetEnergyCardBonus(int tier) {
  // The check keeps the index inside the table; a tier outside 1 to 4 gives no energy.
  return Band{1, 4}.Holds(tier) ? kEnergy[tier - 1].Draw() : 0;
}

RewardItemType FleetManager::GetRandomRewardItemType() {
  // Relies on the equipment types being numbered without a gap from Head to Accessorries, with
  // gold and energy outside that run.
  constexpr Band kEquipment{static_cast<int>(RewardItemType::Head),
                            static_cast<int>(RewardItemType::Accessorries)};
  return static_cast<RewardItemType>(kEquipment.Draw());
}

// The name is that of a picture found in the type's folder, which lets RewardItemUI::PictureOf
// build the path again from type and name.
std::string FleetManager::GetRewardItemName(const RewardItem& item) {
  const auto pictures = Resources::Current().FindPictures("Images/FleetPanel/RewardItemType/" +
                                                          NameOf(item.itemType));
  if (pictures.empty()) return "";
  return pictures[Random::Int(0, static_cast<int>(pictures.size()))]->name;
}

double FleetManager::GetRewardCardBonus(const RewardItem& item) {
  const auto level = static_cast<std::size_t>(item.itemLevel);
  if (IsLowerClassBonus(item.rewardBonusName)) {
    const ValueRange range = lowerClassRewardCardValue.at(level);
    // For these bonuses a smaller multiplier is the stronger one. With 0.95 as weakest and 0.8 as
    // strongest, the draw lies between 0.05 and 0.2, and the result between 0.95 and 0.8.
    return 1 - Random::Float(1 - range.weakest, 1 - range.strongest);
  }
  const ValueRange range = upperClassRewardCardValue.at(level);
  return Random::Float(range.weakest, range.strongest);
}

double FleetManager::GetRewardItemSkillPoints(const RewardItem& item) {
  const int base = kSkillPoints.at(static_cast<std::size_t>(item.itemLevel)).Draw();
  // An infinite number of points could not be saved.
  const double growth = std::min(std::pow(kSkillGrowthPerLevel, instance->fmLevel),
                                 std::numeric_limits<float>::max());
  // Growth is rounded to one decimal before it multiplies. At fmLevel 2 it is 1.3225, rounded to
  // 1.3, so a base of 10 gives 13 points.
  return base * (std::nearbyint(growth * 10) / 10);
}

}  // namespace rv
