#include <gmock/gmock.h>

#include "support/Saves.h"
#include "support/TestGame.h"

namespace rv {
namespace {

/// The driver's account of the one control whose path ends so.
Json Control(TestGame& game, const std::string& path) {
  const Json dump = Json::parse(game.Answer("dump"));
  for (const Json& control : dump["controls"]) {
    if (control["path"].get<std::string>().ends_with("/" + path)) return control;
  }
  throw std::runtime_error(path + " is not in view");
}

struct Case {
  const char* save;
  const char* taps;
  const char* control;
  /// A refusing control stays pressable, so that a press can say why it cannot act.
  bool refusing;
  bool interactable;
};

TEST(UnusableLook, EveryControlThatCannotActLooksIt) {
  const Case cases[] = {
      // $1.00K against an office of $10 Million, and no shareholder yet.
      {"fresh", "tap CompanyButton", "BuyOfficeBtn", true, true},
      {"fresh", "tap CompanyButton\ntap SharesTab", "SellSharesButton", true, true},
      {"fresh", "tap CompanyButton", "PreviousOfficeButton", false, false},
      {"fresh", "tap StationSelectorBtn", "PreviousStationButton", false, false},
      {"late", "tap CompanyButton\ntap SharesTab", "SellSharesButton", false, true},
      // No energy for a station or a paid refresh, and no ticket for a trip.
      {"fresh", "", "BuyStationButton", true, true},
      {"fresh", "tap ContractsButton", "RefreshContractsButton", true, true},
      {"fresh", "tap FleetButton\ntap FleetTrain_1/Hours2\ntap ConfirmTripButton",
       "FleetTrain_1/StartTripButton", true, true},
      {"late", "tap ContractsButton", "RefreshContractsButton", false, true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(std::string(test.save) + ": " + test.control);
    TestGame game;
    game.LaunchFrom(test.save);
    game.Do(std::string("wait 1\n") + test.taps + "\nwait 1");
    const Json control = Control(game, test.control);
    EXPECT_EQ(control["refusing"], test.refusing);
    EXPECT_EQ(control["interactable"], test.interactable);
    EXPECT_EQ(control["faded"], test.refusing || !test.interactable);
  }
}

TEST(UnusableLook, TheLastRouteHasNoNextArrow) {
  TestGame game;
  game.LaunchFrom("fresh");
  game.Do("wait 1\ntap StationSelectorBtn\nwait 0.5");
  for (int i = 0; i < 11; ++i) game.Do("tap NextStationButton\nwait 0.1");
  EXPECT_EQ(game.Read("StationNameText"), "Moscow");
  EXPECT_EQ(Control(game, "NextStationButton")["faded"], true);
  EXPECT_EQ(Control(game, "PreviousStationButton")["faded"], false);
}

TEST(UnusableLook, ACarAtTheOfficesLevelLimitRefusesItsNextLevel) {
  TestGame game;
  game.LaunchFrom("level_limit");
  game.Do("wait 1\ntap StationSelectorBtn\nwait 0.5\ntap DepartButton\nwait 3");
  const Json buy = Control(game, "Zeradu Rodo/BuyButton");
  EXPECT_EQ(buy["refusing"], true);
  EXPECT_EQ(buy["interactable"], true);
}

}  // namespace
}  // namespace rv
