#pragma once

#include <string>

#include "core/Declarations.h"
#include "platform/scene/Object.h"

namespace rv {

/// The video offers of the welcome-back screen and of the arrival rewards. It adds its own click
/// handlers to the two buttons.
class VideoRewardOffers : public Component {
 public:
  void ShowOnLoadDelayed();
  void ShowOnLoadVideo();
  void ShowOnStationVideo();

  Ref<Button> onLoadAdButton;
  Ref<Button> onStationAdButton;

 protected:
  void OnStarted() override;
};

}  // namespace rv
