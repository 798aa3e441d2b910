/*
 * Settles at sign-in whether the cloud copy or the local game is further on. If the cloud is
 * ahead, the permission screen opens and sign-in is not finished here. Otherwise the local game is
 * saved, or a missing copy is logged, and sign-in finishes.
 */
#include "core/gamemanager.h"
#include "persistence/SaveGameData.h"
#include "persistence/SaveManager.h"
#include "persistence/SaveSystem.h"
#include "platform/base/Numbers.h"
#include "services/OnlineServicesScript.h"
#include "services/OnlineServicesUI.h"
#include "ui/UIManager.h"

namespace rv {

void gamemanager::autoSaveCloud() {
  if (!UIManager::IsInSignInState()) onlineServicesScriptObj->SaveData();
}

void gamemanager::CompareCloudDataAndLocalData() {
  OnlineServicesScript& services = *onlineServicesScriptObj;
  cloudData = SaveSystem::LoadGameJsonFromCloud();
  if (cloudData) {
    // Brought up to date first, because the comparison reads this field.
    CompanyValue = CalculateCompanyValue();
    services.LogTxt("The cloud data balance is: " + FormatGeneral(cloudData->CurrentBalance));
    if (CheckForCloudAndLocalData(*cloudData)) {
      return OnlineServicesScript::onlineServicesUIObj->ShowUseSavePermissionUI();
    }
    SaveGameData::Save();
  } else {
    services.LogTxt("cloud Data is null in compare method");
  }
  services.FinishSignIn();
}

// One higher figure is enough; equal figures do not count as ahead.
bool gamemanager::CheckForCloudAndLocalData(const SaveManager& cloudDataForComparison) {
  // A share sale lowers the value of a company that is further on, but not its earnings.
  return cloudDataForComparison.CompanyValue > CompanyValue ||
         cloudDataForComparison.LifeTimeEarnings > lifeTimeEarnings;
}

bool gamemanager::OverWriteDataFromCloud() { return SaveSystem::AdoptCloudCopy(); }

}  // namespace rv
