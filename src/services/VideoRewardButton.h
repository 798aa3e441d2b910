#pragma once

#include <string>

#include "core/Declarations.h"
#include "platform/scene/Object.h"
#include "platform/services/VideoService.h"

namespace rv {

/// Makes the button on its object play a video for a fleet ticket or for energy, with a cooldown.
class VideoRewardButton : public Component {
 public:
  static constexpr float kCooldownSeconds = 300;
  static constexpr int kEnergy = 50;

  void InitializeAd();
  void MakeThis() { thisObject = true; }
  void ShowRewardVideo();

  bool isTicket = false;
  /// Shown while no cooldown runs.
  Ref<Object> rewardedInfo;
  Ref<Label> Counter;

 private:
  void OnStarted() override;
  void OnPhysicsStep() override;
  void OnVideoFinished(const std::string& placement, VideoResult result);
  void OnVideoError(const std::string& message);
  void Pay();

  Ref<Button> myButton;
  std::string mySurfacingId;
  /// Game time at which the cooldown ends. It runs on while the button is hidden.
  double cooldownEnd_ = 0;
  /// The video that is on was started by this button.
  bool thisObject = false;
};

}  // namespace rv
