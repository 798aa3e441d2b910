/*
 * Charges the bank only when it holds the whole amount, an exact match included; otherwise takes
 * nothing, opens a reminder and returns false.
 */
#include "fleet/FleetEnergy.h"

#include "core/gamemanager.h"
#include "journey/CalculationScript.h"
#include "ui/ReminderManager.h"

namespace rv {

bool PayFleetEnergy(float energy) {
  if (gamemanager::Calculations->EnergyPoolStorage >= energy) {
    gamemanager::Calculations->ReduceEnergyFromBank(energy);
    return true;
  }
  ReminderManager::instance->OpenReminder(ReminderType::inventoryFull,
                                          "You don't have enough energy", "", 650, 300);
  return false;
}

}  // namespace rv
