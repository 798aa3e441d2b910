#include "services/SceneBehaviours.h"

#include "core/gamemanager.h"
#include "core/store.h"
#include "platform/base/Log.h"
#include "platform/host/Application.h"
#include "platform/storage/Settings.h"
#include "platform/time/Clock.h"

namespace rv {

void SceneChanger::ChangeScene(int buildIndex) { Application::LoadScene(buildIndex); }

void Delete::OnStarted() {
  CallAfter("ChangeScene", 2, [this] { ChangeScene(); });
}

void quiter::CalculateCraftTest() { _store->CalculateOfflineCrafts(); }

void scriptUnlockDailyRewards::OnCreated() { worldClockUrl = Settings::Text("worldClockUrl"); }

// The daily rewards go by the device's clock, which has an answer as soon as they exist.
void scriptUnlockDailyRewards::OnFrame() {
  if (gamemanager::DailyRewardsObj) Log::Error("{}", Clock::Now().ToText());
}

}  // namespace rv
