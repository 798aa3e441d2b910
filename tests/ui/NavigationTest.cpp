/*
 * Checks how screens open, close and replace one another, and what the main screen shows and
 * allows around them. Tests either tap buttons through the finger or call the UIManager handlers
 * directly, then compare the name of the current screen state. Several set the static figures of
 * gamemanager by hand to reach a case quickly. Others relaunch the game, with or without time
 * away, to see that a departure, an arrival or a bought station survives it.
 */
#include <gmock/gmock.h>

#include "core/gamemanager.h"
#include "core/store.h"
#include "fleet/FleetTrain.h"
#include "journey/CalculationScript.h"
#include "platform/base/Strings.h"
#include "platform/drawing/World.h"
#include "scenes/Game.h"
#include "support/TestGame.h"
#include "ui/UIManager.h"

namespace rv {
namespace {

class NavigationTest : public testing::Test {
 protected:
  void SetUp() override { game.LaunchPastTutorial(); }
  static UIManager& ui() { return *UIManager::instance; }
  bool Sees(const std::string& target) { return game.finger().Sees(target); }
  // The depart button is on the station selector's screen, so the order of the two taps matters.
  void Depart() { game.Do("tap StationSelectorBtn\ntap DepartButton"); }

  TestGame game;
};

TEST_F(NavigationTest, EveryButtonOpensItsScreenAndTheCloseControlLeavesNothingOpen) {
  const std::pair<const char*, const char*> screens[] = {
      {"StockButton", "Inventory"},
      {"FactoriesButton", "Factory"},
      {"ContractsButton", "Contracts"},
      {"FleetButton", "Fleet"},
      {"CompanyButton", "Company"},
      {"ManagersButton", "Managers"},
      {"UpgradesButton", "Upgrades"},
      {"CarsButton", "CarChanger"},
      {"CeoButton", "CEO"},
      {"BonusButton", "Bonus"},
      {"SellerButton", "Seller"},
      {"StationSelectorBtn", "StationSelector"},
      {"StationOfficeBtn", "Company"},
  };
  // Each round begins and ends on the main screen. A screen that failed to close would therefore
  // upset the rounds after it, and the trace names the button where the trouble began.
  for (const auto& [button, state] : screens) {
    SCOPED_TRACE(button);
    game.Tap(button);
    EXPECT_EQ(ScreenStateName(), state);
    game.Tap("CloseButton");
    EXPECT_EQ(ScreenStateName(), "Main");
    EXPECT_FALSE(Sees("CloseButton"));
  }
}

// Gives the first close control that has a spot to tap, and throws when there is none. The slash
// in the suffix matters: it keeps out names that merely end the same way, such as
// ReminderCloseButton.
Rect CloseRect(Finger& finger) {
  for (const Seen<Control>& control : finger.Controls()) {
    if (control.path.ends_with("/CloseButton") && control.spot) return control.rect;
  }
  throw std::runtime_error("no close control in reach");
}

// Compares the top left corners to within half a pixel; the sizes may differ.
void ExpectSamePlace(const Rect& rect, const Rect& place) {
  EXPECT_NEAR(rect.x, place.x, 0.5);
  EXPECT_NEAR(rect.y, place.y, 0.5);
}

TEST_F(NavigationTest, EveryCloseControlIsInOnePlaceAndATapThereAfterItOpensNothing) {
  const char* openers[] = {"ManagersButton",     "UpgradesButton",  "CarsButton",
                           "CeoButton",          "BonusButton",     "MenuButton",
                           "StockButton",        "CompanyButton",   "SellerButton",
                           "StationSelectorBtn", "BuyStationButton"};
  std::optional<Rect> place;
  for (const char* opener : openers) {
    SCOPED_TRACE(opener);
    game.Do(Format("tap {}\nwait 0.5", opener));
    const Rect close = CloseRect(game.finger());
    // The first screen sets the place, and the rest, including the welcome-back screen below, are
    // measured against it.
    if (!place) place = close;
    ExpectSamePlace(close, *place);
    // A quick second tap, as when a player taps twice, finds nothing under the spot.
    game.finger().TapAt(close.Centre());
    game.finger().TapAt(close.Centre());
    game.Wait(0.5);
    EXPECT_EQ(ScreenStateName(), "Main");
    EXPECT_FALSE(Sees("CloseButton"));
  }

  // The train arrived while the player was away: the rewards wait for the welcome-back screen.
  game.LaunchFrom("late", 20000);
  game.Wait(4);
  // The steps below make sense only over this screen, so the test stops here if another is open.
  ASSERT_EQ(ScreenStateName(), "LoadGame");
  const Rect close = CloseRect(game.finger());
  ExpectSamePlace(close, *place);
  game.finger().TapAt(close.Centre());
  game.finger().TapAt(close.Centre());
  game.Wait(0.5);
  EXPECT_EQ(ScreenStateName(), "Main");
  // The second tap must not fall through to the rewards, which appear once the first has closed
  // the welcome-back screen.
  EXPECT_TRUE(Sees("RewardsPanel"));
}

TEST_F(NavigationTest, AToggleOverAnotherScreenDependsOnBothScreens) {
  using Toggle = void (UIManager::*)();
  // Whether the second handler opens, closes or does nothing depends on what is open. Factory
  // after Fleet only returns to Main, Factory after Contracts goes straight to Factory, and
  // Upgrades after Company leaves Company as it was.
  const struct {
    Toggle first, second;
    const char* result;
  } cases[] = {
      {&UIManager::onClickFleet, &UIManager::onClickFleet, "Main"},
      {&UIManager::onClickFleet, &UIManager::onClickFactory, "Main"},
      {&UIManager::onClickContracts, &UIManager::onClickFactory, "Factory"},
      {&UIManager::onClickContracts, &UIManager::onClickUpgrades, "Upgrades"},
      {&UIManager::onClickContracts, &UIManager::onClickBonus, "Main"},
      {&UIManager::onClickCompany, &UIManager::onClickUpgrades, "Company"},
      {&UIManager::onClickCompany, &UIManager::onClickInventoryPanel, "Company"},
      {&UIManager::onClickCEO, &UIManager::onClickInventoryPanel, "InventoryPanel"},
  };
  for (const auto& each : cases) {
    // Going back to Main first keeps the cases independent of one another.
    ui().onShowMain();
    (ui().*each.first)();
    (ui().*each.second)();
    EXPECT_EQ(ScreenStateName(), each.result) << "case " << &each - cases;
  }
  // This carries on from the last case in the table, which leaves the inventory panel open over
  // the CEO screen. The same handler now closes the panel and returns to CEO, not to Main, so that
  // case has to stay last.
  ui().onClickInventoryPanel();
  EXPECT_EQ(ScreenStateName(), "CEO");
  EXPECT_FALSE(ui().InventoryPanel->Active());
}

TEST_F(NavigationTest, TheMultiplierRunsThroughItsStepsAndStartsAgain) {
  // The first tap gives 5 and the seventh comes back to 1. MAX is held as 2147483647, the largest
  // 32-bit signed integer.
  const std::pair<const char*, int> steps[] = {
      {"5", 5}, {"10", 10}, {"25", 25}, {"50", 50}, {"100", 100}, {"MAX", 2147483647}, {"1", 1}};
  for (const auto& [text, multiplier] : steps) {
    game.Tap("MultiplierButton");
    EXPECT_EQ(game.Read("MultiplierButton/MultiplierText"), text);
    EXPECT_EQ(gamemanager::currentBuyMultiplier, multiplier);
  }
}

TEST_F(NavigationTest, TheShareTextsAreRightTheMomentTheirScreenOpens) {
  gamemanager::totalShareholders = 900;
  gamemanager::activeShareholders = 200;
  ui().onClickCompany();
  // There is no wait before these reads, so the handler itself must fill in the texts. The
  // available shares are what is left of the total: 900 - 200 = 700.
  EXPECT_THAT(ui().ActiveShareholdersText->PlainText(), testing::HasSubstr("200"));
  EXPECT_THAT(ui().AvailableShareholdersText->PlainText(), testing::HasSubstr("700"));
}

TEST_F(NavigationTest, TheTopBarHoldsTheLongestFigures) {
  // In the short scale 1e45 is a quattuordecillion, so this shows as 999.99 of them, the widest
  // number of digits beside a long name.
  gamemanager::currentBalance = 999.99e45;
  gamemanager::Calculations->EnergyPoolStorage = 999.99e9f;
  game.Wait(0.3);
  EXPECT_EQ(game.Read("TopBar/BalanceText"), "$999.99 Quattuordecillion");
  EXPECT_THAT(game.Overflowing(), testing::IsEmpty());
}

TEST_F(NavigationTest, TheLightsFollowTheIdleFleetAndTheStockSliders) {
  const struct {
    int idle, running;
    // In these rows the light is on exactly when idle trains outnumber running ones: two idle and
    // one running light it, one of each does not.
    bool lit;
  } cases[] = {{0, 0, false}, {1, 0, true}, {1, 1, false}, {2, 1, true}, {0, 2, false}};
  for (const auto& [idle, running, lit] : cases) {
    int index = 0;
    for (const Ref<FleetTrain>& train : gamemanager::fleetTrainsList) {
      // The first trains run, the next stand idle and the rest are locked. For two idle and one
      // running, train 0 runs, 1 and 2 are idle, and 3 onwards are locked. The index goes up in
      // the second statement, so the lock has to be set before it.
      train->trainLocked = index >= idle + running;
      train->rewardTimerHasBeenStarted = index++ < running;
    }
    ui().LightOnOff();
    EXPECT_EQ(Sees("FleetButtonLight"), lit) << idle << " idle, " << running << " running";
  }
  EXPECT_FALSE(Sees("StockButtonLight"));
  gamemanager::storeList.front()->_percentageSlider->SetValue(10);
  game.Wait(0.2);
  EXPECT_TRUE(Sees("StockButtonLight"));
}

TEST_F(NavigationTest, StationButtonsWorkOnlyWhileTheTrainStandsEvenAfterARestart) {
  Depart();
  // The buttons refuse taps as soon as the train leaves, before they have gone from the screen.
  EXPECT_FALSE(game.finger().CanTap("BuyStationButton")) << "it would buy the destination";
  game.Wait(1.5);
  EXPECT_FALSE(Sees("StationButtons"));

  game.Relaunch();
  // Looks both straight after the relaunch and a moment later, so that the buttons do not even
  // appear briefly while the train is travelling.
  EXPECT_FALSE(Sees("StationButtons"));
  game.Wait(0.1);
  EXPECT_FALSE(Sees("StationButtons"));

  game.Relaunch(3600);
  game.Wait(1);
  // The welcome-back screen is closed if it is there; it would otherwise stand before the collect
  // button.
  if (Sees("ContinueButton")) game.Tap("ContinueButton");
  game.Do("wait 15\ntap CollectButton");
  game.Relaunch();
  game.Wait(0.1);
  EXPECT_TRUE(game.finger().CanTap("StationSelectorBtn"));
}

TEST_F(NavigationTest, AStationIsBoughtOnlyAfterYesAndWithEnoughEnergy) {
  // Refers into the running game's own object, so writes here change the real bank. The last use
  // comes before the relaunch.
  float& bank = gamemanager::Calculations->EnergyPoolStorage;
  // The station costs 100. With 99 a yes buys nothing, with 120 a refusal buys nothing either, and
  // a yes then leaves 120 - 100 = 20.
  bank = 99;
  game.Do("tap BuyStationButton\ntap ReminderMainButton\ntap ReminderCloseButton");
  bank = 120;
  game.Do("tap BuyStationButton\nexpect ReminderText 100\ntap ReminderCloseButton");
  EXPECT_EQ(ScreenStateName(), "Main");
  EXPECT_EQ(gamemanager::BoughtStationCount, 0);

  game.Do("tap BuyStationButton\ntap ReminderMainButton");
  EXPECT_EQ(ScreenStateName(), "Main");
  EXPECT_EQ(bank, 20);
  EXPECT_FALSE(Sees("ReminderPopup"));
  game.Relaunch();
  game.Wait(0.1);
  EXPECT_TRUE(Sees("SellerButton"));
  EXPECT_FALSE(Sees("BuyStationButton"));
}

TEST_F(NavigationTest, AnArrivalBehindTheWelcomeBackScreenIsOfferedWhenThatCloses) {
  Depart();
  game.Wait(2);
  gamemanager::storeList.front()->OnStartTimer();
  game.Relaunch(3600);
  game.Wait(1);
  EXPECT_EQ(game.Read("IdleProfitsText"),
            gamemanager::FormatNumber(gamemanager::idleProfitsForDisplay));
  // The train has arrived during the hour away, but its reward is held back while the welcome-back
  // screen is open.
  EXPECT_FALSE(Sees("CollectButton"));
  game.Do("tap CloseButton\nwait 15");
  EXPECT_TRUE(game.finger().CanTap("CollectButton"));
}

TEST_F(NavigationTest, TheOfficeReminderOpensTheCompanyScreen) {
  ui().ReminderOfficeBtnClicked();
  EXPECT_EQ(ScreenStateName(), "Company");
}

TEST_F(NavigationTest, AllLayersTakeTheirPicturesFromOneBackgroundSet) {
  std::set<std::string> sets;
  // A single draw could not show that every set gets used. If the four were equally likely, forty
  // draws would miss one of them only about once in 25,000 runs.
  for (int draw = 0; draw < 40; ++draw) {
    ui().ChangeParallaxLayers();
    std::set<std::string> folders;
    for (const Ref<SpriteRenderer>& layer : ui().ParallexLayers) {
      // Cuts the file name off at the last slash, so layers from one set give one folder.
      folders.insert(layer->picture->file.substr(0, layer->picture->file.rfind('/')));
    }
    ASSERT_EQ(folders.size(), 1u);
    // merge moves the names out of folders, so the size has to be checked before it.
    sets.merge(folders);
  }
  EXPECT_EQ(sets.size(), 4u);
}

}  // namespace
}  // namespace rv
