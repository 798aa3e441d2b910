/*
 * Runs the hub from creation to quitting. OnEnabled subscribes to the events and OnStarted
 * collects the sibling components and starts the timers, while the game itself begins in
 * StartGame, once the UI reports that it has loaded. From then on GameUpdate recalculates and
 * redraws for as long as currentState is Running. Beside that loop, a timer saves the game, and
 * the physics step watches for a moment to ask the player to sign in.
 */
#include "core/FactoryUpdater.h"
#include "core/LoadGameData.h"
#include "core/ProductSeller.h"
#include "core/gamemanager.h"
#include "journey/CalculationScript.h"
#include "journey/Contracts.h"
#include "journey/StationScript.h"
#include "journey/TestManager.h"
#include "persistence/LoadPlayerDataPrefs.h"
#include "persistence/SaveGameData.h"
#include "persistence/SaveSystem.h"
#include "platform/base/Log.h"
#include "platform/host/Application.h"
#include "platform/motion/Animator.h"
#include "platform/sound/Audio.h"
#include "platform/time/Time.h"
#include "platform/widgets/Widget.h"
#include "services/DailyRewards.h"
#include "services/OnlineServicesScript.h"
#include "services/TimedRewards.h"
#include "ui/ReminderManager.h"
#include "ui/TutorialManager.h"
#include "ui/UIManager.h"

namespace rv {
namespace {

// Seconds.
constexpr double kFirstAutoSave = 1;
constexpr double kAutoSavePeriod = 15;
constexpr double kLeaderboardDelay = 7;
constexpr double kSignInPromptFrom = 25;
constexpr double kSignInPromptUntil = 26;

}  // namespace

void gamemanager::OnCreated() {
  // The first hub created stays the shared instance; a later one does not replace it.
  if (!instance) instance = this;
}

void gamemanager::OnEnabled() {
  Calculations = Owner().Get<CalculationScript>();
  UIManager::OnLoadUIComplete.Add(this, &gamemanager::StartGame);
  ProductSeller::OnUpdateSellInfo.Add(this, ProductSeller_OnUpdateSellInfo);
  CalculationScript::OnTrainStopped.Add(this, StopStoresAndFactory);
  stopTrainAudio = Owner().Get<AudioSource>();
  musicPlaylistController = Object::FindActive("PlaylistController")->Get<PlaylistController>();
  Station = Owner().Get<StationScript>();
}

void gamemanager::OnDisabled() {
  UIManager::OnLoadUIComplete.Remove(this);
  ProductSeller::OnUpdateSellInfo.Remove(this);
  CalculationScript::OnTrainStopped.Remove(this);
  Log::Error("On Disable");
}

void gamemanager::OnStarted() {
  uiManagerObj = Owner().Get<UIManager>();
  testManagerObj = Owner().Get<TestManager>();
  DailyRewardsObj = Owner().Get<DailyRewards>();
  TimedRewardsObj = Owner().Get<TimedRewards>();
  loadGameDataObj = Owner().Get<LoadGameData>();
  factoryUpdaterObj = Owner().Get<FactoryUpdater>();
  tutorialManagerObj = Owner().Get<TutorialManager>();
  onlineServicesScriptObj = Owner().Get<OnlineServicesScript>();
  for (const Ref<Object>& needle : Object::FindAllTagged("Needle")) {
    // A tagged object without an Animator is skipped, so needleList holds no empty entries.
    if (const Ref<Animator> animator = needle->Get<Animator>()) needleList.push_back(animator);
  }
  WindParticles = Object::FindTagged("Wind");
  // Has to follow the lookups above, since it logs through onlineServicesScriptObj.
  initiateAutoSave();
  CallAfter("LoadLeaderboard", kLeaderboardDelay, LoadLeaderboard);
}

void gamemanager::OnPhysicsStep() {
  isAvailableContracts =
      !AvailableContractsList.empty() && AvailableContractsList.front()->IsOffered();
  AskToSignInWhenClear();
}

// Moves one way, from NotDue through Due to Asked, so the question comes up at most once. The
// conditions count only from second 25 up to 26: a tutorial that ends at second 30 is too late.
// Once Due, the question waits as long as it must; if the main view clears at second 40, it is
// asked then.
void gamemanager::AskToSignInWhenClear() {
  if (signInQuestion_ == SignInQuestion::NotDue) {
    const double now = Time::SinceStart();
    const bool due = now >= kSignInPromptFrom && now < kSignInPromptUntil &&
                     tutorialManagerObj->TutorialHasEnded && !onlineServicesScriptObj->hasSignedIn;
    if (due) signInQuestion_ = SignInQuestion::Due;
  }
  // It must not take the place of a question that the player is about to answer, nor of a screen
  // that the player opened: the reminder dialog holds one message, and its "Options" leads away.
  if (signInQuestion_ != SignInQuestion::Due || !UIManager::instance->MainViewIsClear()) return;
  signInQuestion_ = SignInQuestion::Asked;
  // Tested again because the player may have signed in while the question was waiting; it counts
  // as asked either way.
  if (!onlineServicesScriptObj->hasSignedIn) ConfirmSignIn();
}

void gamemanager::OnQuit() {
  // The earlier state is kept because the quit can be called off. CallOffQuitAfterFailure is
  // consulted only when the save has failed, and if it agrees, the game goes on in the state it
  // had.
  const State before = std::exchange(currentState, State::Quitting);
  if (!SaveGameData::Save() && SaveSystem::CallOffQuitAfterFailure()) {
    currentState = before;
    return;
  }
  Log::Error("On Application Quit");
}

void gamemanager::StartGame() {
  // Loading comes first, as the checks below work on what it restores.
  LoadPlayerDataPrefs::LoadSavedGame();
  if (idleProfitsForDisplay > 0) UIManager::instance->onLoadGame();
  // Must precede GameUpdate, whose loop ends at once if the state is not Running.
  if (!UIManager::IsInSignInState()) currentState = State::Running;
  StartRoutine(GameUpdate());
  CountShareholders();
  Log::Info("Total shareholders: {}", totalShareholders);
}

Routine gamemanager::GameUpdate() {
  while (currentState == State::Running) {
    // Calculated before the redraw, so the screen shows this round's figures and not those of the
    // last.
    CalculateEPS();
    UIManager::instance->UpdateUI();
    co_await Seconds(UIUpdateFrequency);
  }
}

void gamemanager::initiateAutoSave() {
  onlineServicesScriptObj->LogTxt("Auto Save Initiated");
  // The first save comes after 1 s and the next ones every 15 s, so at 1, 16, 31 and so on.
  CallEvery("autoSaveLocal", kFirstAutoSave, kAutoSavePeriod, autoSaveLocal);
}

void gamemanager::autoSaveLocal() {
  if (!UIManager::IsInSignInState()) SaveGameData::Save();
}

void gamemanager::LoadLeaderboard() { onlineServicesScriptObj->LoadLeaderBoardsData(); }

// The tutorial box is cleared at once and only the action waits. The action is taken by value, so
// the routine keeps its own copy during the wait.
Routine gamemanager::InvokeMethodWithDelay(Action action, float time) {
  uiManagerObj->ClearTutorialBox(tutorialManagerObj->TutorialHasEnded);
  co_await Seconds(time);
  action();
}

void gamemanager::ConfirmSignIn() {
  ReminderManager::instance->OpenReminder(
      ReminderType::notEnoughEnergy, "To see your online company rankings, please sign in.",
      "Options", "Cancel", 650, 325, {ShowOptions, ReminderManager::Closer()});
}

void gamemanager::ShowOptions() { NamedPanel::Show("optionsPanel"); }

void gamemanager::QuitGame() { Application::Quit(); }

void gamemanager::SelectNextCharacter() {
  if (characterList.empty()) return;
  // Stops at the last character instead of wrapping round: with three in the list, the index goes
  // 0, 1, 2 and stays at 2.
  if (characterIndex < std::ssize(characterList) - 1) ++characterIndex;
  uiManagerObj->ShowCharacter(characterIndex);
}

void gamemanager::SelectPreviousCharacter() {
  if (characterList.empty()) return;
  if (characterIndex > 0) --characterIndex;
  uiManagerObj->ShowCharacter(characterIndex);
}

}  // namespace rv
