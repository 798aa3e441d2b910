#include <gmock/gmock.h>

#include <algorithm>

#include "support/Saves.h"
#include "support/TestGame.h"

namespace rv {
namespace {

constexpr double kLeastTextUnits = 32;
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
    game.Tap(target);
  }
  game.Do("slide SellSlider 100\nwait 0.5");
  ExpectLegible(game);
}

}  // namespace
}  // namespace rv
