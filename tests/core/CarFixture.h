#pragma once

#include <gmock/gmock.h>

#include "core/UIStore.h"
#include "core/gamemanager.h"
#include "core/store.h"
#include "core/storeupgrade.h"
#include "fleet/FleetManager.h"
#include "journey/CalculationScript.h"
#include "platform/base/Strings.h"
#include "support/TestGame.h"

namespace rv {

/// A train under way whose first two cars have round figures, whatever the game data says.
class CarFixture : public testing::Test {
 protected:
  void SetUp() override {
    game.prepare = [](Engine&) {
      Resources::Current().ReplaceText("GameData/Railvault", GameData());
    };
    game.LaunchPastTutorial();
    game.Do("tap StationSelectorBtn\nwait 0.5\ntap DepartButton\nwait 1.5");
  }

  static store& CarAt(int index) { return *gamemanager::storeList.at(index); }
  static store& Locomotive() { return CarAt(0); }
  static double& Balance() { return gamemanager::currentBalance; }
  static double& Bonus(std::string_view name) {
    return FleetManager::fleetRewardCardBonusNameList[name];
  }

  /// Waits for the views to catch up.
  void SetBalance(double balance) {
    Balance() = balance;
    game.Wait(0.3);
  }

  /// Gives the car that level and sets it running, free of charge.
  static void Run(store& car, int level) {
    car.storeCount = level;
    car.UnlockManager();
    car.StoreUI->OnTimerClick();
  }

  TestGame game;

 private:
  /// A later child of an element overrides an earlier one.
  static std::string GameData() {
    std::string data = Resources::Current().FindText("GameData/Railvault").value();
    std::size_t end = 0;
    for (const char* flatPrice : {"100", "5000"}) {
      const std::string figures = Format(
          "<CustomStoreCost>{}</CustomStoreCost><BaseStoreCost>100</BaseStoreCost>"
          "<StoreMultiplier>1.25</StoreMultiplier><BaseStoreProfit>50</BaseStoreProfit>"
          "<StoreTimer>6</StoreTimer><StoreTimerDivision>25</StoreTimerDivision>",
          flatPrice);
      end = data.find("</store>", end);
      data.insert(end, figures);
      end += figures.size() + 1;
    }
    return data;
  }
};

}  // namespace rv
