/*
 * Handles two video offers that share one placement and one finish handler. An offer writes itself
 * into adID just before its video is shown, and OnVideoFinished takes it out again to decide what
 * to pay. The welcome-back offer waits until a video is ready, while the arrival offer shows its
 * video at once.
 */
#include "services/VideoRewardOffers.h"

#include "core/gamemanager.h"
#include "platform/base/Log.h"
#include "platform/storage/Settings.h"
#include "platform/widgets/Controls.h"
#include "services/Reward.h"
#include "ui/UIManager.h"

namespace rv {
namespace {

constexpr double kSecondsBetweenChecks = 2;
constexpr double kIdleProfitFactor = 4;

}  // namespace

void VideoRewardOffers::OnStarted() {
  mySurfacingId = Settings::Text("videoOfferPlacement");
  VideoService::Current().onFinished.Add(this, &VideoRewardOffers::OnVideoFinished);
  // The video buttons do this too, but only once they have been shown.
  VideoService::Current().Initialize(Settings::Text("videoGameId"));
  if (onLoadAdButton) onLoadAdButton->onClick.Add(this, &VideoRewardOffers::ShowOnLoadDelayed);
  if (onStationAdButton)
    onStationAdButton->onClick.Add(this, &VideoRewardOffers::ShowOnStationVideo);
}

void VideoRewardOffers::ShowOnLoadDelayed() {
  // It comes back only if the video is not watched to its end.
  onLoadAdButton->interactable = false;
  // A displayed idle profit of 500 makes the offer worth 2000.
  onLoadReward_ = gamemanager::idleProfitsForDisplay * kIdleProfitFactor;
  CallAfter("ShowOnLoadVideo", kSecondsBetweenChecks, [this] { ShowOnLoadVideo(); });
}

void VideoRewardOffers::ShowOnLoadVideo() {
  // Looks again every two seconds, without a limit, and the button stays off meanwhile.
  if (!VideoService::Current().IsReady(mySurfacingId)) {
    return CallAfter("ShowOnLoadVideo", kSecondsBetweenChecks, [this] { ShowOnLoadVideo(); });
  }
  adID = Offer::OnLoad;
  VideoService::Current().Show(mySurfacingId);
}

void VideoRewardOffers::ShowOnStationVideo() {
  // While an offer's video is on, a press must not replace the offer that is to be paid.
  if (adID != Offer::None) return;
  adID = Offer::OnStation;
  VideoService::Current().Show(mySurfacingId);
}

void VideoRewardOffers::OnVideoFinished(const std::string& placement, VideoResult result) {
  // Cleared whatever the outcome, or a failed video would block ShowOnStationVideo from then on. A
  // video started elsewhere leaves None here, which matches no branch and pays nothing.
  const Offer offer = std::exchange(adID, Offer::None);
  if (placement != mySurfacingId) return;
  if (result == VideoResult::Failed) Log::Warning("The ad did not finish due to an error.");
  if (result != VideoResult::Finished) {
    if (offer == Offer::OnLoad) onLoadAdButton->interactable = true;
  } else if (offer == Offer::OnLoad) {
    PayOnLoadOffer();
  } else if (offer == Offer::OnStation && gamemanager::rewardsCounting) {
    gamemanager::uiManagerObj->onCloseRewardsX2();
    Log::Error("Paid the video offer of the arrival rewards");
  }
}

void VideoRewardOffers::PayOnLoadOffer() {
  Reward::Cash(onLoadReward_).Pay("Thanks for watching");
  Log::Error("Paid the video offer of the welcome-back screen");
  // The player may have left this screen while the video was awaited or playing, and then the
  // current screen stays.
  if (UIManager::CurrentState == UIManager::State::LoadGame) {
    gamemanager::uiManagerObj->onClickManager();
  }
}

}  // namespace rv
