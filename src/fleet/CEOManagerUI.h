#pragma once

#include <vector>

#include "fleet/CEOManager.h"

namespace rv {

/// The CEO's screen. It goes on working while its canvas is hidden.
class CEOManagerUI : public Component {
 public:
  /// Shows the panels of the meeting's state.
  void UpdateMeetingPanelUI();
  void UpdateComparisonProgressSlider();
  /// Shows a deal's result, and grants what it earned.
  void UpdateDealStatus();
  void SetSkillvaluesInComparisonSlot();
  void SetSkillOnWall();
  void DeSelectSkillHolders();
  void SelectSkillHolder(CharacterType characterType, SkillType skillType);
  void SetSelectedSkillTexts(bool stressedValue);
  void InitializeProgressBar();
  void ResetIdleCEOImage();
  void ShowComparisonStatus(bool val) { ComparisonDetailsPanel->SetActive(val); }
  void ShowStressFactors(bool val) { StressFactorPanel->SetActive(val); }

  Ref<rv::CEOManager> CEOManager;

  // The office.
  Ref<Object> CEO_IdlePanel;
  Ref<Object> CEO_StartMeetingBtn;
  std::vector<Ref<Image>> CEO_IdleImages;
  /// Named "CEOWallSkill-" and a skill.
  std::vector<Ref<Object>> CEO_WallSkillSetHolder;
  Ref<Label> CEO_NumOfClientsText;
  Ref<Label> CEO_IncomeBonusText;
  Ref<Label> CeoLevelText;
  Ref<Slider> CeoLevelProgressBar;
  Ref<Object> CEO_CloseBtn;

  // The trips.
  Ref<Object> CEO_MeetingPanel;
  Ref<Object> MeetingOnWayPanel;
  Ref<Label> CEO_MeetingTimeRemainingText;
  Ref<Label> MeetingOnWayTitle;
  Ref<Slider> tripProgressBar;
  Ref<Image> MeetingOnWayBackground;
  std::vector<const Picture*> MeetingOnWayImages;
  Ref<Object> StartComparisonBtn;

  // The comparison.
  Ref<Object> MeetingComparisonPanel;
  std::vector<const Picture*> MeetingImages;
  Ref<Image> MeetingInProgressBackgroundImage;
  /// The last turn's thumb.
  Ref<Image> MeetingResultBackgroundImage;
  /// Named "CEOSkill-" or "ClientSkill-" and a skill.
  std::vector<Ref<Object>> CEO_SkillSetHolder;
  std::vector<Ref<Object>> Client_SkillSetHolder;
  Ref<Object> ComparisonDetailsPanel;
  Ref<Object> StressFactorPanel;
  Ref<Label> CEO_SelectedSkillText;
  Ref<Label> CLient_SelectedSkillText;
  Ref<Label> CEO_StressFactorText;
  Ref<Label> Client_StressFactorText;
  Ref<Slider> CeoComarisonProgressBar;
  Ref<Slider> ClientComarisonProgressBar;

  // The deal.
  Ref<Object> DealPanel;
  Ref<Object> DealSuccessTextGO;
  Ref<Object> DealFailTextGO;
  /// Stands in for both after a restart, since a save does not record who won.
  Ref<Object> DealClosedTextGO;
  Ref<Object> ReturnFromMeetingBtn;

  // Where the three bars are heading.
  float ceoNewScore = 0;
  float clientNewScore = 0;
  float progressBarNewValue = 0;
  /// The two drawn values are moving to their stressed values.
  bool stressValueCountDown = false;
  double CeoFinalValue = 0;
  double ClientFinalValue = 0;

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnStarted() override;
  void OnPhysicsStep() override;
  void OnFrame() override;
  void OnDisabled() override;

  void ShowMeeting();
  void ShowStats();
  void ShowDeal(bool shown);
  void AimAtScores();
  void ShowTimer();
  Routine StressCountDown();
  Routine DisableMeetingUI();

  bool resultKnown_ = false;
  std::int64_t shownSeconds_ = -1;
};

}  // namespace rv
