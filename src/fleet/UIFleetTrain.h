#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Declarations.h"
#include "platform/scene/Component.h"

namespace rv {

class Toggle;

/// A fleet train's card on the fleet screen.
class UIFleetTrain : public Component {
 public:
  /// "01 days 06:00:00", "01:02:05" or "01:05".
  static std::string CountdownText(int seconds);

  void UpdateFleetTrainUI();
  void UpdateTimeRewardText();
  /// Halves the time left, for this much energy.
  void HalfTimer();
  static constexpr float kHalfTimerEnergy = 50;
  void HighlightTimerButton(std::string_view name);
  void SetDefaultBtnColor();
  void OpenBuyOption();

  Ref<FleetTrain> train;
  Ref<Image> FleetTrainImage;
  Ref<Label> TitleText;
  /// Says what the train is doing, or what the player can do with it.
  Ref<Label> StatusText;
  Ref<Object> animationObject;
  Ref<Object> TimeDurationSelectionPanel;
  Ref<Object> TimeDurationOKButton;
  Ref<Object> TicketSelectionPanel;
  Ref<Object> TicketSelectionBackBtn;
  Ref<Object> StartTimerBtn;
  Ref<Label> TimeDurationText;
  Ref<Object> RewardsReadyBtn;
  Ref<Label> TS_GoldenTicketQuantityText;
  Ref<Object> BuyFleetTrainBtn;
  /// Shown on a locked train whose turn has not come.
  Ref<Object> WaitingNote;
  std::vector<Ref<Object>> TimerSelectionButtons;
  Ref<Toggle> GoldenTicketToggle;
  /// Shown while the normal ticket is the one chosen.
  Ref<Object> NormalTicketMark;
  Ref<Object> HalfTimerBtn;

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void DrawTripControls();
  std::string Status() const;

  /// What the countdown reads, so that it is written only once a second.
  int shownSeconds_ = -1;
};

}  // namespace rv
