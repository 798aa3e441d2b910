/*
 * Plays a video at the press of a button and pays a ticket or energy once it has finished.
 * InitializeAd connects the click and the service's events two seconds after the start, and
 * OnPhysicsStep keeps button and counter in step with cooldownEnd_. Other listeners hear the same
 * events, so thisObject marks the button that asked for the video.
 */
#include "services/VideoRewardButton.h"

#include "core/gamemanager.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/storage/Settings.h"
#include "platform/time/Time.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Label.h"
#include "services/Notice.h"
#include "services/Reward.h"
#include "ui/UIManager.h"

namespace rv {

void VideoRewardButton::OnStarted() {
  Counter->SetEnabled(false);
  myButton = Owner().Get<Button>();
  myButton->interactable = false;
  CallAfter("InitializeAd", 2, [this] { InitializeAd(); });
}

void VideoRewardButton::InitializeAd() {
  mySurfacingId = Settings::Text("videoButtonPlacement");
  myButton->onClick.Add(this, &VideoRewardButton::ShowRewardVideo);
  VideoService& videos = VideoService::Current();
  videos.onFinished.Add(this, &VideoRewardButton::OnVideoFinished);
  videos.onError.Add(this, &VideoRewardButton::OnVideoError);
  videos.Initialize(Settings::Text("videoGameId"));
}

void VideoRewardButton::OnPhysicsStep() {
  const double left = cooldownEnd_ - Time::SinceStart();
  const bool counting = left > 0;
  rewardedInfo->SetActive(!counting);
  Counter->SetEnabled(counting);
  if (counting) {
    Counter->text = FormatN(left, 0);
  } else {
    // Before InitializeAd has run the placement is empty, which keeps the button off.
    myButton->interactable =
        !mySurfacingId.empty() && VideoService::Current().IsReady(mySurfacingId);
  }
}

void VideoRewardButton::ShowRewardVideo() {
  // Set before Show, so that a result reported at once still finds the mark.
  MakeThis();
  // The first press starts the counter; only a paid video also switches the button off.
  if (cooldownEnd_ == 0) cooldownEnd_ = Time::SinceStart() + kCooldownSeconds;
  VideoService::Current().Show(mySurfacingId);
}

void VideoRewardButton::OnVideoFinished(const std::string& placement, VideoResult result) {
  // The mark is taken back whatever the outcome, so a later video started elsewhere cannot pay
  // here. The placement alone would not do, as all buttons of this class read the same setting.
  if (!std::exchange(thisObject, false) || placement != mySurfacingId) return;
  if (result == VideoResult::Failed) Log::Warning("The ad did not finish due to an error.");
  if (result != VideoResult::Finished) return;
  // A first press at second 100 sets the end to 400; a video finished at 130 moves it to 430.
  cooldownEnd_ = Time::SinceStart() + kCooldownSeconds;
  // Needed here because OnPhysicsStep leaves this flag alone while the counter runs.
  myButton->interactable = false;
  Pay();
}

void VideoRewardButton::OnVideoError(const std::string& message) { Log::Warning("{}", message); }

void VideoRewardButton::Pay() {
  if (!isTicket) return Reward::Energy(kEnergy).Pay("Thanks for watching");
  gamemanager::uiManagerObj->ADDTickets("normal", 1);
  Notice::Show("Images/FleetPanel/NormalTicket", "+1 ticket", "Thanks for watching");
}

}  // namespace rv
