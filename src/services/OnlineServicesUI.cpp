/*
 * Shows how far the cloud and device games have come and carries out the player's choice between
 * them. ShowUseSavePermissionUI fills both summaries and opens the question. A yes puts the
 * downloaded bytes into the save system's buffer and overwrites the game from it, while a no ends
 * the sign-in with the device's progress kept.
 */
#include "services/OnlineServicesUI.h"

#include "core/gamemanager.h"
#include "persistence/SaveManager.h"
#include "persistence/SaveSystem.h"
#include "platform/widgets/Label.h"
#include "services/OnlineServicesScript.h"
#include "ui/UIManager.h"

namespace rv {
namespace {

void Summarise(const OnlineServicesUI::Summary& summary, double companyValue, double balance,
               int offices) {
  summary.companyValue->text = gamemanager::FormatNumber(companyValue);
  summary.balance->text = gamemanager::FormatNumber(balance);
  summary.offices->text = std::to_string(offices);
}

}  // namespace

void OnlineServicesUI::OnStarted() {
  const SaveManager* snapshot = SaveManager::GetLoadedData();
  // With no loaded save the button is enabled, as it is for a save that has not signed in.
  gamemanager::uiManagerObj->EnableSignInBtn(!(snapshot && snapshot->HasSignedIn));
}

void OnlineServicesUI::ShowUseSavePermissionUI() {
  // cloudData must be set before this runs, since it is read here without a test.
  const SaveManager& copy = *gamemanager::cloudData;
  Summarise(cloud, copy.CompanyValue, copy.CurrentBalance, copy.BoughtOfficesCount);
  Summarise(device, gamemanager::CompanyValue, gamemanager::currentBalance,
            gamemanager::BoughtOfficesCount);
  EnableBtns(true);
  SetSignInMsgText("Use Cloud Save?");
}

void OnlineServicesUI::OnClickYesBtn() {
  OnlineServicesScript& services = *gamemanager::onlineServicesScriptObj;
  // A save made while the question stood has put this device's bytes in the buffer.
  SaveSystem::encryptedDataToSaveToCloud = services.downloaded;
  // Success needs nothing more from this handler; only a failed overwrite ends the sign-in here.
  if (gamemanager::OverWriteDataFromCloud()) return;
  services.FailSignIn("The cloud copy could not be stored on this device");
}

void OnlineServicesUI::OnClickNoBtn() {
  OnlineServicesScript& services = *gamemanager::onlineServicesScriptObj;
  services.LogTxt("This device's progress was kept");
  services.FinishSignIn();
}

void OnlineServicesUI::ShowLeaderboard() { OnlineServicesScript::instance->ShowLeaderboardUI(); }

void OnlineServicesUI::EnableBtns(bool shown) { choice->SetActive(shown); }

void OnlineServicesUI::SetSignInMsgText(const std::string& message) {
  SignInMsgTxt->text = message;
}

}  // namespace rv
