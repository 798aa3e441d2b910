#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Declarations.h"
#include "fleet/BonusTable.h"
#include "fleet/FleetEnums.h"
#include "platform/scene/Event.h"
#include "platform/scene/PerScene.h"

namespace rv {

class FleetManagerUI;

/// The bonus table, the tickets, the director's level, and the making of chests and cards.
class FleetManager : public Component {
 public:
  static inline auto& instance = PerScene<Ref<FleetManager>>();

  // The bonus table.

  /// Read by every figure of the economy; rebuilt from the staff after each equip.
  static inline auto& fleetRewardCardBonusNameList = PerScene<BonusTable>();
  static inline auto& OnUpdateMultipliers = PerScene<Event>();
  /// The bonuses that multiply a cost or a duration, so that lower is better.
  static constexpr std::array<std::string_view, 3> LowerClassBonusName{
      "Train Upgrade Bonus", "Fleet Speed Bonus", "Car Changer Bonus"};

  static bool IsLowerClassBonus(std::string_view key);
  /// The smallest times the square roots of the others, never below a half; 1 for none.
  static double CombineLowerClassValues(std::vector<double> values);
  static void AddCharactersMultipliers();
  static void ResetFleetRewardCardBonusNameList();
  /// "% 25.0": how much better than neutral the value is.
  static std::string GetSkillPercentageValue(std::string_view key, double value);

  // Tickets and the director.

  /// By the name of the ticket type.
  static inline auto& ticketsPool =
      PerScene<std::map<std::string, int>>({{"golden", 0}, {"normal", 0}});
  static inline auto& OnUpdateTicketTime = PerScene<Event>();
  static inline auto& fleetManagerUIObject = PerScene<Ref<FleetManagerUI>>();
  static inline auto& SelectedFleetTrainToBuy = PerScene<Ref<FleetTrain>>();
  static inline auto& SelectedRewardChest = PerScene<Ref<RewardChest>>();

  static void AddTicket(TicketType type, int amount);
  static void DeductTicket(TicketType type);
  /// A quarter of a level, for a trip started.
  void IncreaseFMXP();
  /// Turns a full bar into a level, and says whether it did.
  bool GrantEarnedLevel();

  Ref<FleetManagerUI> fleetManagerUI;
  float fmLevel = 0;
  /// A full bar is 1.
  float FMLevelProgress = 0;
  /// For developers: a trip lasts as many seconds as it should last hours.
  bool TestMode = false;

  // What a locked train asks for. Those that are given a widget colour it.

  static void ValidateCraftRequiredObject(Object& row, double required);
  static bool ValidateCraftForFleetTrain(std::string_view good, double required);
  static bool ValidateEnergyRequiredObject(Object& text, double required);
  static bool ValidateCashRequiredObject(Object& text, double required);

  // Chests and cards.

  struct ValueRange {
    float weakest;
    float strongest;
  };
  /// By item level.
  static constexpr std::array<ValueRange, 4> lowerClassRewardCardValue{
      {{0.95f, 0.90f}, {0.89f, 0.85f}, {0.84f, 0.80f}, {0.79f, 0.75f}}};
  static constexpr std::array<ValueRange, 4> upperClassRewardCardValue{
      {{1.1f, 1.25f}, {1.3f, 1.5f}, {1.6f, 1.8f}, {2.0f, 2.5f}}};

  using TierWeights = std::array<int, 3>;
  /// For trips of one, two and three chests.
  static constexpr std::array<TierWeights, 3> NormalTicketRewardsProbability{
      {{50, 30, 20}, {60, 30, 10}, {70, 20, 10}}};
  static constexpr std::array<TierWeights, 3> GoldenTicketRewardsProbability{
      {{0, 0, 100}, {30, 60, 5}, {40, 55, 5}}};

  static constexpr std::array<std::string_view, 19> weaponNames{
      "Blades of Confidence", "Bomb of No Worries", "Bow of Denial",  "Cleaver Boy",
      "Client Spawner",       "Combo Breaker",      "Gas of Justice", "Knuckles of Giggles",
      "Laser Pointer",        "Mind Reader",        "Persuasion Gas", "Reckoning Rifle",
      "The Betrayal",         "The Deadliner",      "The Freelancer", "The Hesitator",
      "The Pain Bringer",     "The Replica",        "Wrist Rocket"};

  static const TierWeights& WeightsFor(TicketType ticket, int chestCount);
  static int RollChestTier(TicketType ticket, int chestCount, int chestIndex);
  /// A closed chest at the end of the train's list.
  static RewardChest& InstantiateRewardChest(FleetTrain& train, int tier);

  // Each of these appends a card to the chest.
  /// The card that comes next in a chest of its tier.
  static void InstantiateNextCard(RewardChest& chest);
  /// A gold or energy card, whose value is credited at once.
  static std::shared_ptr<RewardItem> InstantiateRewardCard(RewardChest& chest, RewardItemType type);
  static std::shared_ptr<RewardItem> InstantiateRewardCard(RewardChest& chest,
                                                           RewardItemLevel level);
  /// A copy of a card that exists already, as in a save: nothing is rolled and nothing is credited.
  static std::shared_ptr<RewardItem> PlaceRewardCard(RewardChest& chest, const RewardItem& card);

  static double GetGoldCardBonus(int tier);
  static double GetEnergyCardBonus(int tier);
  static RewardItemType GetRandomRewardItemType();
  static std::string GetRewardItemName(const RewardItem& item);
  static double GetRewardCardBonus(const RewardItem& item);
  static double GetRewardItemSkillPoints(const RewardItem& item);

 private:
  void OnCreated() override;
};

}  // namespace rv
