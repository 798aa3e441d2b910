/*
 * Plays the car screens through early, crowded and empty-balance states, saves a picture of each
 * and prints the names of elements whose content overflows. It states no expectations of its own;
 * the pictures and the printed lines are its result.
 */
#include "CarFixture.h"
#include "platform/widgets/Image.h"
#include "ui/ReminderManager.h"
namespace rv {
TEST_F(CarFixture, Shots) {
  auto shot = [&](std::string n) {
    // Gives panels time to settle before the picture is taken.
    game.Wait(0.6);
    game.Do("shot /work/scratch/shots/cars-" + n + ".png");
    for (auto& o : game.Overflowing()) printf("OVER %s\n", o.c_str());
  };
  // Has to start with no panel open, since each panel is closed before the button of the next one
  // is tapped.
  auto tour = [&](std::string p) {
    shot(p + "1");
    game.Tap("ManagersButton");
    shot(p + "2");
    game.Tap("CloseButton");
    game.Tap("UpgradesButton");
    shot(p + "3");
    game.Tap("CloseButton");
    game.Tap("CarsButton");
    shot(p + "4");
    game.Tap("CloseButton");
    game.Tap("StockButton");
    shot(p + "5");
    game.Tap("CloseButton");
  };
  game.Tap("Zeradu Rodo/BuyButton");
  game.Wait(7);
  Locomotive().StoreUI->EnableDisableTutorialArrow(true);
  tour("a");
  Locomotive().StoreUI->EnableDisableTutorialArrow(false);
  SetBalance(1e4);
  shot("c0");
  game.Tap("Rorovavoviv Avuvi/BuyCarBtn");
  shot("a6");
  game.Tap("CloseButton");
  // Levels from 452 to 572 and huge costs make the texts long, which is where overflow shows.
  for (int i = 0; i < 7; i++) {
    Run(CarAt(i), 452 + i * 20);
    CarAt(i).CurrentManagerLevel = 199;
    CarAt(i).CurrentUpgradeMultiplier = 99.5;
    CarAt(i).StoreUpgrade->SetCurrentUpgradeLevel(10 + i * 7);
    CarAt(i).StoreUpgrade->upgradeCost = 9.99e47;
    CarAt(i).currentMultiplier = 94;
    CarAt(i)._percentageSlider->SetValue(i * 20);
  }
  CarAt(1).customStoreCost = 1e45;
  SetBalance(9e47);
  game.Wait(4);
  tour("b");
  game.Wait(10);
  ReminderManager::instance->CloseReminderInstantly();
  SetBalance(0);
  shot("c1");
  game.Wait(230);
  shot("c2");
  game.Do("press 100 480\nmove 200 480\nmove 500 480\nrelease");
  shot("c1");
  game.Wait(50);
  game.Wait(20);
  game.Tap("CollectButton");
  game.Wait(3);
  shot("c3");
}
}  // namespace rv
