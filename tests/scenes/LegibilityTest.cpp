#include <gmock/gmock.h>

#include <algorithm>

#include "platform/base/Strings.h"
#include "platform/widgets/Image.h"
#include "support/Saves.h"
#include "support/TestGame.h"

namespace rv {
namespace {

constexpr double kLeastTextUnits = 32;
constexpr double kLeastContrast = 4.5;
constexpr double kLeastControlPixels = 44;

using Taps = std::vector<std::string>;

/// The taps that lead from the main view through each screen and its pages.
const std::vector<Taps> kEverywhere = {
    {"StockButton"},
    {"FactoriesButton", "Factory_Mechatronics", "Factory_Androids"},
    {"ContractsButton", "0/BackgroundImage"},
    {"FleetButton", "InventoryButton", "StatsButton"},
    {"CompanyButton", "SharesTab", "ContractsTab", "RanksTab"},
    {"ManagersButton"},
    {"UpgradesButton"},
    {"CarsButton", "NextCarButton"},
    {"CeoButton"},
    {"BonusButton", "ClaimDailyButton"},
    {"MenuButton", "HelpButton", "NextButton", "NextButton", "NextButton"},
    {"MenuButton", "ResetButton"},
};

void ExpectLegible(TestGame& game) {
  EXPECT_THAT(game.Overflowing(), testing::IsEmpty());
  for (const Seen<Label>& seen : game.finger().Labels()) {
    const TextStyle& style = seen.widget->style;
    EXPECT_GE(std::min(style.size, style.smallest), kLeastTextUnits) << seen.path;
  }
  for (const Seen<Control>& seen : game.finger().Controls()) {
    if (!seen.spot) continue;
    // The object's own rectangle, since a list may show only a part of it.
    const Rect& units = seen.widget->Owner().rect;
    EXPECT_GE(std::min(units.w, units.h) * 540 / 1440, kLeastControlPixels) << seen.path;
  }
}

double Luminance(Color color) {
  const auto linear = [](float part) {
    return part <= 0.04045 ? part / 12.92 : std::pow((part + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(color.r) + 0.7152 * linear(color.g) + 0.0722 * linear(color.b);
}

/// The plate nearest behind a label, at or above its object; nothing if none is opaque.
std::optional<Color> GroundOf(const Object& object) {
  for (const Object* at = &object; at; at = at->Parent()) {
    const Ref<Plate> plate = at->Get<Plate>();
    if (!plate || !plate->Enabled() || plate->top.a == 0) continue;
    if (plate->top.a < 1 || plate->bottom.a < 1) return std::nullopt;
    return Lerp(plate->top, plate->bottom, 0.5);
  }
  return std::nullopt;
}

/// The texts of a panel whose paths end so stand out from their plates as far as a body text must.
void ExpectContrast(TestGame& game, const std::string& panel, const std::string& ending) {
  for (const Seen<Label>& seen : game.finger().Labels()) {
    const Label& label = *seen.widget;
    const auto ground = GroundOf(label.Owner());
    const bool chosen = rv::Contains(seen.path, panel + "/") && seen.path.ends_with(ending);
    if (!chosen || label.PlainText().empty() || !ground) continue;
    const Color text = Lerp(*ground, label.color.WithAlpha(1), label.color.a);
    const double lighter = std::max(Luminance(text), Luminance(*ground));
    const double darker = std::min(Luminance(text), Luminance(*ground));
    EXPECT_GE((lighter + 0.05) / (darker + 0.05), kLeastContrast)
        << seen.path << " '" << label.PlainText() << "'";
  }
}

/// A control looks unusable exactly when it cannot act: when it is not interactable, or when a
/// press would only say why not. Controls that the game colours itself tell nothing.
void ExpectHonestLooks(TestGame& game) {
  const Json dump = Json::parse(game.Answer("dump"));
  for (const Json& control : dump["controls"]) {
    if (!control.contains("faded")) continue;
    const bool cannotAct = !control["interactable"] || control["refusing"];
    EXPECT_EQ(control["faded"], cannotAct) << control["path"];
  }
}

void Walk(const std::string& save, const std::vector<Taps>& ways) {
  for (const Taps& way : ways) {
    TestGame game;
    game.LaunchFrom(save);
    game.Wait(1);
    ExpectLegible(game);
    ExpectHonestLooks(game);
    for (const std::string& target : way) {
      SCOPED_TRACE(way.front() + " ... " + target);
      game.Tap(target);
      game.Wait(1.5);
      ExpectLegible(game);
      ExpectHonestLooks(game);
    }
  }
}

TEST(Legibility, OfANewCompanysScreens) {
  Walk("fresh", kEverywhere);
  Walk("fresh", {{"SellerButton"},
                 {"StationSelectorBtn", "DepartButton"},
                 {"CeoButton", "StartMeetingButton"},
                 {"FleetButton", "FleetTrain_2/BuyTrainButton"}});
}

TEST(Legibility, OfALateGamesLongestFigures) {
  Walk("late", kEverywhere);
  Walk("late",
       {{"FleetButton", "InventoryButton", "Tile_5", "SellItemButton"},
        {"FleetButton", "FleetTrain_1/ClaimButton", "ChestArea/Chest_0", "Chest_1/Chest_1"}});
}

TEST(Legibility, OfTheWelcomeTheTallyAndTheMarketAfterALateTrip) {
  TestGame game;
  game.LaunchFrom("late", 20000);
  for (const char* target : {"ContinueButton", "CollectButton", "SellerButton", "Seller_steel"}) {
    SCOPED_TRACE(target);
    game.Wait(5.5);
    ExpectLegible(game);
    // The game colours the multipliers itself, quiet until they are applied.
    ExpectContrast(game, "RewardsPanel", "Multiplier");
    game.Tap(target);
  }
  game.Do("slide SellSlider 100\nwait 0.5");
  ExpectLegible(game);
}

TEST(Legibility, OfTheTallyOfAFirstTripWhileItCounts) {
  TestGame game;
  game.LaunchFrom("fresh");
  game.Do("wait 1\ntap StationSelectorBtn\nwait 0.5\ntap DepartButton\nwait 25");
  game.Do("tap ReminderCloseButton\nwait 300");
  // From the opening figures, with no multiplier applied, to the last; a company with no
  // shareholders keeps its share multiplier of nothing waiting to the end.
  for (int moment = 0; moment < 8; ++moment) {
    SCOPED_TRACE(moment);
    ASSERT_TRUE(game.finger().Sees("SharesMultiplier"));
    ExpectContrast(game, "RewardsPanel", "Multiplier");
    game.Wait(1);
  }
}

bool WrittenDark(const char* label) {
  const Color color = Object::FindActive(label)->Get<Label>()->color;
  return std::max({color.r, color.g, color.b}) < 0.5f;
}

// The counts are bright until they are paid out, and dark while they are.
TEST(Legibility, OfEveryTextOfTheTallyWhileItCounts) {
  const std::tuple<const char*, double, const char*> arrivals[] = {
      {"fresh", 0,
       "wait 1\ntap StationSelectorBtn\nwait 0.5\ntap DepartButton\nwait 25\n"
       "tap ReminderCloseButton"},
      {"late", 20000, "wait 5.5\ntap ContinueButton"},
  };
  for (const auto& [save, away, taps] : arrivals) {
    SCOPED_TRACE(save);
    TestGame game;
    game.LaunchFrom(save, away);
    game.Do(taps);
    // From the moment the tally opens, before anything is counted.
    for (int wait = 0; wait < 1000 && !game.finger().Sees("RewardTotal"); ++wait) game.Wait(0.5);
    bool paidOutSeen = false;
    for (int moment = 0; moment < 60; ++moment) {
      SCOPED_TRACE(moment);
      ASSERT_TRUE(game.finger().Sees("RewardTotal"));
      ExpectContrast(game, "RewardsPanel", "");
      paidOutSeen |= game.finger().Sees("LevelsCount") && WrittenDark("LevelsCount");
      game.Wait(0.1);
    }
    EXPECT_TRUE(paidOutSeen);
  }
}

}  // namespace
}  // namespace rv
