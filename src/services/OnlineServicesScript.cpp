/*
 * Signs the player in and keeps the cloud copy of the save in step with the device. A sign-in
 * authenticates, opens the saved game, reads it and hands the bytes to gamemanager for comparison;
 * an upload opens the same saved game and commits the last encrypted save. Both paths share
 * OnSavedGameOpened, told apart by its first argument. The flag comparisonOwed holds uploads back
 * until the comparison is settled.
 */
#include "services/OnlineServicesScript.h"

#include "core/gamemanager.h"
#include "persistence/SaveManager.h"
#include "persistence/SaveSystem.h"
#include "platform/widgets/Label.h"
#include "services/Notice.h"
#include "services/OnlineServicesUI.h"
#include "ui/UIManager.h"

// Requests end with the scene, so their completions may hold on to this component.
namespace rv {
namespace {

bool Succeeded(ServiceStatus status) { return status == ServiceStatus::Success; }

void ShowMessage(const std::string& message) {
  OnlineServicesScript::onlineServicesUIObj->SetSignInMsgText(message);
}

}  // namespace

void OnlineServicesScript::OnCreated() {
  if (!instance) instance = this;
  onlineServicesUIObj = Owner().Get<OnlineServicesUI>();
}

void OnlineServicesScript::OnStarted() {
  // The flag is restored with the progress, so it means nothing before the save has loaded. This
  // quiet sign-in does not fetch the cloud copy.
  if (!SaveManager::SavedDataHasLoaded || !hasSignedIn) return;
  GameServices::Current().Authenticate([this](ServiceStatus status) {
    LogTxt(Succeeded(status) ? "User already signed in" : "User not already signed in");
    if (!Succeeded(status)) gamemanager::uiManagerObj->EnableSignInBtn(true);
  });
}

void OnlineServicesScript::LogTxt(const std::string& msg) { logTxt->text = msg; }

void OnlineServicesScript::HandleLog(const std::string& line, Log::Level level) {
  if (level == Log::Level::Warning) ShowMessage(line);
}

void OnlineServicesScript::SignIn() {
  onlineServicesUIObj->EnableBtns(false);
  ShowMessage("Signing in...");
  LogTxt("");
  GameServices::Current().Authenticate([this](ServiceStatus status) {
    if (!Succeeded(status)) return FailSignIn("Sign In Failed");
    LogTxt("Sign Success");
    // Set before the two loads: LoadRanks returns at once without the first flag, and an empty
    // cloud clears the second.
    hasSignedIn = comparisonOwed = true;
    LoadData();
    LoadLeaderBoardsData();
  });
}

void OnlineServicesScript::FinishSignIn() {
  comparisonOwed = false;
  const UserProfile* player = GameServices::Current().Player();
  LeaveSignInScreen("Icons/cloud", player ? "Signed in as " + player->userName : "Not signed in");
}

// Leaves comparisonOwed as it is, so after a failed download uploads stay blocked until a later
// sign-in succeeds.
void OnlineServicesScript::FailSignIn(const std::string& status) {
  LogTxt(status);
  gamemanager::uiManagerObj->EnableSignInBtn(true);
  LeaveSignInScreen("Icons/warning", "Signing in did not work");
}

void OnlineServicesScript::LeaveSignInScreen(const std::string& picture,
                                             const std::string& headline) {
  // From any other screen the toggle would start a new sign-in.
  if (UIManager::IsInSignInState()) gamemanager::uiManagerObj->onCickSignIn();
  // The status line becomes the notice's detail, so callers write it with LogTxt first.
  Notice::Show(picture, headline, logTxt->text);
}

void OnlineServicesScript::SaveData() {
  // Needs both a player and an encrypted save.
  if (!GameServices::Current().Player() || SaveSystem::encryptedDataToSaveToCloud.empty()) {
    return LogTxt("User not authenticated in SaveData method");
  }
  ShowMessage("Opening save for saving");
  GameServices::Current().Open(
      m_saveName, ResolveConflict,
      std::bind_front(&OnlineServicesScript::OnSavedGameOpened, this, true));
}

void OnlineServicesScript::OnSavedGameOpened(bool isSaving, ServiceStatus status,
                                             const SavedGame& game) {
  if (!Succeeded(status)) {
    const std::string error = "Error Opening Cloud Save: " + ServiceStatusName(status);
    // A failed open ends in the way that suits its purpose: an upload only shows a notice, a
    // download ends the sign-in.
    return isSaving ? FailUpload(error) : FailSignIn(error);
  }
  if (isSaving) return Upload(game);
  ShowMessage("Loading Data From Cloud...");
  GameServices::Current().Read(game,
                               std::bind_front(&OnlineServicesScript::OnSavedGameDataRead, this));
}

void OnlineServicesScript::Upload(const SavedGame& game) {
  if (UIManager::IsInSignInState()) return;
  // Tested after the saved game has opened, so a sign-in begun in the meantime counts as well.
  // Committing now could overwrite a better cloud copy.
  if (comparisonOwed) return FailUpload("Sign in again, to compare it with this game");
  LogTxt("Saving Please wait...");
  ShowMessage("Saving Please wait...");
  GameServices::Current().Commit(game, SaveSystem::encryptedDataToSaveToCloud,
                                 std::bind_front(&OnlineServicesScript::SavedGameWritten, this));
}

void OnlineServicesScript::SavedGameWritten(ServiceStatus status) {
  if (!Succeeded(status)) return FailUpload("Error Saving: " + ServiceStatusName(status));
  LogTxt("Save Done");
}

void OnlineServicesScript::FailUpload(const std::string& status) {
  LogTxt(status);
  Notice::Show("Icons/warning", "The cloud copy was not updated", status);
}

void OnlineServicesScript::LoadData() {
  if (!GameServices::Current().Player()) {
    return FailSignIn("User not authenticated in LoadData method");
  }
  ShowMessage("Opening save for loading");
  GameServices::Current().Open(
      m_saveName, ResolveConflict,
      std::bind_front(&OnlineServicesScript::OnSavedGameOpened, this, false));
}

void OnlineServicesScript::OnSavedGameDataRead(ServiceStatus status,
                                               const std::optional<std::string>& bytes) {
  if (!Succeeded(status)) return FailSignIn("Error Loading: " + ServiceStatusName(status));
  // No bytes means that nothing was ever stored, so there is nothing to compare and uploads may
  // begin.
  if (!bytes) {
    comparisonOwed = false;
    LogTxt("Save Data null");
    return LeaveSignInScreen("Icons/cloud", "Signed in. No cloud copy yet");
  }
  // Both strings must hold the cloud's bytes before the comparison starts.
  SaveSystem::encryptedDataToSaveToCloud = downloaded = *bytes;
  gamemanager::CompareCloudDataAndLocalData();
}

SavedGame OnlineServicesScript::ResolveConflict(const SavedGameVersion& base,
                                                const SavedGameVersion& competing) {
  ShowMessage("Resolving Conflict");
  // A version without bytes loses unread; if both lack them, the competing one is taken.
  if (!base.bytes) return competing.handle;
  if (!competing.bytes) return base.handle;
  ShowMessage("Comparing in Resolve Conflict");
  const auto baseSave = SaveSystem::GetDataFromEncryptedByte(*base.bytes);
  const auto competingSave = SaveSystem::GetDataFromEncryptedByte(*competing.bytes);
  // The competing version must be strictly later: with equal time stamps, or when neither can be
  // decoded, the base stays.
  const bool competingWins =
      competingSave && (!baseSave || competingSave->SavedTimeStamp > baseSave->SavedTimeStamp);
  return competingWins ? competing.handle : base.handle;
}

}  // namespace rv
