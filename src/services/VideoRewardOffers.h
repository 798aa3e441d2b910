#pragma once

#include <string>

#include "core/Declarations.h"
#include "platform/scene/Object.h"
#include "platform/services/VideoService.h"

namespace rv {

/// The video offers of the welcome-back screen and of the arrival rewards. It adds its own click
/// handlers to the two buttons.
class VideoRewardOffers : public Component {
 public:
  enum class Offer { None, OnLoad, OnStation };

  void ShowOnLoadDelayed();
  void ShowOnLoadVideo();
  void ShowOnStationVideo();

  Ref<Button> onLoadAdButton;
  Ref<Button> onStationAdButton;
  /// The offer whose video is on.
  Offer adID = Offer::None;

 private:
  void OnStarted() override;
  void OnVideoFinished(const std::string& placement, VideoResult result);
  void PayOnLoadOffer();

  std::string mySurfacingId;
  /// Money; taken when the offer is accepted, since its screen may close before the video ends.
  double onLoadReward_ = 0;
};

}  // namespace rv
