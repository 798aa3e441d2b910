/*
 * Plays one long random game and inspects it after every action. MonkeyRound prepares the save and
 * perhaps a cloud copy, launches, and lets the monkey act 500 times; Inspect throws when the state
 * is broken, and at two points DepartAgain must still be able to get the train under way. Depths
 * reads the running game before and after an action, to tell how far the play has got.
 */
#include "autoplay/Audit.h"
#include "core/gamemanager.h"
#include "driver/Headless.h"
#include "fleet/CEOManager.h"
#include "fleet/FleetTrain.h"
#include "fleet/InventoryManager.h"
#include "journey/CalculationScript.h"
#include "persistence/SnapshotCheck.h"
#include "platform/base/Strings.h"
#include "stress/Monkey.h"
#include "stress/Recovery.h"
#include "stress/Rounds.h"
#include "ui/UIManager.h"

namespace rv {
namespace {

constexpr int kActions = 500;
constexpr int kActionsBetweenRecoveries = 250;
// The seed picks the start: seed 10 gives 10 % 6 = 4, a late game.
constexpr const char* kStarts[] = {"", "middle", "late", "fresh", "late", "level_limit"};

/// Figures that rise when the monkey has got somewhere deep.
std::map<std::string, double> Depths() {
  int chestsEmptied = 0;
  for (const Ref<FleetTrain>& train : gamemanager::fleetTrainsList) {
    chestsEmptied += train->ChestCollected;
  }
  return {{"arrivals", gamemanager::Calculations->TrainIsOnStation},
          {"departures", !gamemanager::Calculations->CanDepart()},
          {"chests emptied", chestsEmptied},
          {"items gained", InventoryManager::inventoryRewardItemList.size()},
          {"share sales", gamemanager::activeShareholders},
          {"cars bought", gamemanager::CountUnlockedStores()},
          {"offices bought", gamemanager::BoughtOfficesCount},
          {"meetings decided", CEOManager::Instance->ComparisonHasEnded},
          {"cloud copies offered", gamemanager::cloudData != nullptr}};
}

void Inspect(Device& device, Tally& tally) {
  Audit(device.engine(), device.hand());
  for (const std::string& path : device.engine().resources.Missing()) {
    Demand(false, "missing resource " + path);
  }
  // The game declines to write a save that fails this.
  CheckSnapshot(SaveManager());
  for (const Seen<Label>& label : device.finger().Labels()) {
    // Counted for the report, but not treated as a failure.
    if (label.widget->Overflows()) ++tally["overflowing " + label.path];
  }
}

void ActAndInspect(Monkey& monkey, Device& device, Tally& tally) {
  const auto before = Depths();
  monkey.Act();
  Inspect(device, tally);
  for (const auto& [name, figure] : Depths()) {
    // Yes-or-no figures count as 0 and 1, so an arrival is counted in the action that brings it
    // about and not while the train stands there.
    if (figure > before.at(name)) ++tally["reached " + name];
  }
}

}  // namespace

void MonkeyRound(std::uint64_t seed, Tally& tally) {
  Device device(seed);
  Dice dice(seed);
  const std::string start = kStarts[seed % std::size(kStarts)];
  if (!start.empty()) device.PutSaveFile(EncryptedSave(device.host, StoredSaveText(start)));
  if (dice.OneIn(2)) device.PutInCloud(EncryptedSave(device.host, StoredSaveText("late")));
  device.Launch();
  Monkey monkey(device, dice, tally);
  for (int action = 1; action <= kActions; ++action) {
    try {
      ActAndInspect(monkey, device, tally);
      // Actions count from 1, so the recoveries come after actions 250 and 500.
      if (action % kActionsBetweenRecoveries != 0) continue;
      DepartAgain(device);
      ++tally["recoveries"];
    } catch (const std::exception& error) {
      throw std::runtime_error(Format("action {}: {}", action, error.what()));
    }
  }
  // Stands outside the loop, so progress lost here is reported without an action number.
  device.Restart(0);
  device.Quit();
}

}  // namespace rv
