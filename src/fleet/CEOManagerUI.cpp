/*
 * Draws the CEO's panel from the state of the CEOManager on the same object. The manager's events
 * redraw panels, skills and results, while OnFrame updates the timer and moves the bars towards
 * targets that the event handlers set. During a turn the manager also calls in directly to mark
 * the drawn skills and to show their values, which OnPhysicsStep then counts towards the stressed
 * ones. Control flows back too: a finished deal adds experience and income bonus here, and a
 * completed return resets the meeting from here.
 */
#include "fleet/CEOManagerUI.h"

#include "core/gamemanager.h"
#include "fleet/Character.h"
#include "journey/TimeSpan.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/base/Random.h"
#include "platform/sound/Audio.h"
#include "platform/time/Time.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace rv {
namespace {

using Holders = std::vector<Ref<Object>>;

/// How one side's holders are named and coloured.
struct Side {
  // Followed by the skill's name, this must give the holder's full name, or Highlight will not
  // find it.
  const char* prefix;
  // The colour of the number while its skill is not drawn; the two below apply while it is.
  Color value;
  Color drawnGround;
  Color drawnValue;
};

constexpr Side kCeo{"CEOSkill-", Color::Rgba(0x958EBFDA), Color::Rgba(0x8D86B5FF),
                    Color::Rgba(0xE1DDF7F0)};
constexpr Side kClient{"ClientSkill-", Color::Rgba(0xC36342E0), Color::Rgba(0xB75D3EFF),
                       Color::Rgba(0xF0C1B1E6)};
constexpr Color kPlainGround = Color::Rgba(0x000000FF);
constexpr Color kPlainName = Color::Rgba(0xB19574D7);
constexpr Color kDrawnName = Color::Rgba(0x000000D7);

// Repaints all the holders, so the mark of the previous turn goes without a separate step. With no
// skill given, all of them become plain.
void Highlight(const Holders& holders, const Side& side, std::optional<SkillType> skill) {
  for (const Ref<Object>& holder : holders) {
    const bool drawn = skill && holder->name == side.prefix + NameOf(*skill);
    holder->Get<Plate>()->SetColor(drawn ? side.drawnGround : kPlainGround);
    holder->Find<Label>("SkillName")->color = drawn ? kDrawnName : kPlainName;
    holder->Find<Label>("SkillValue")->color = drawn ? side.drawnValue : side.value;
  }
}

void WriteSkills(const Holders& holders, const char* prefix, const SkillMap& skills) {
  for (const auto& [skill, value] : skills) {
    for (const Ref<Object>& holder : holders) {
      // Part of the name is enough here, whereas Highlight needs the whole. A holder that matches
      // no skill keeps its old texts.
      if (!Contains(holder->name, prefix + NameOf(skill))) continue;
      holder->Find<Label>("SkillName")->text = NameOf(skill);
      holder->Find<Label>("SkillValue")->text = FormatN(value, 0);
    }
  }
}

// Shows the two largest units and drops the second when it is 0: 5400 seconds give " 1:30", 3600
// give " 1", 1800 give " 30M" and 90 give " 1M:30S". Days and hours carry no unit letter.
std::string TimerText(TimeSpan left) {
  const auto fields = [](std::int64_t large, std::int64_t small) {
    return small == 0 ? Format(" {}", large) : Format(" {}:{:02}", large, small);
  };
  if (left.Days() > 0) return fields(left.Days(), left.Hours());
  if (left.Hours() > 0) return fields(left.Hours(), left.Minutes());
  if (left.Seconds() == 0) return Format(" {}M", left.Minutes());
  return Format(" {}M:{:02}S", left.Minutes(), left.Seconds());
}

// Covers a share of the remaining distance at each call, so the bar slows as it nears the target.
// The threshold ends the updates, since the distance would otherwise keep shrinking without a
// clear end.
void Ease(Slider& bar, float target, float share) {
  if (std::abs(bar.Value() - target) > 1e-4f) bar.SetValue(Lerp(bar.Value(), target, share));
}

/// A restore replaces the characters, so the CEO is looked up at every use.
const SkillMap& CeoSkills(CEOManager& manager) {
  // Also refreshes the manager's own pointer, which keeps the returned map alive until the next
  // character takes its place.
  manager.CEOCharacter = gamemanager::GetCharacter(CharacterRankLevel::CEO);
  return manager.CEOCharacter->characterSkillsList;
}

}  // namespace

void CEOManagerUI::OnCreated() { CEOManager = Owner().Get<rv::CEOManager>(); }

void CEOManagerUI::OnEnabled() {
  CEOManager::MeetingEventHappened.Add(this, &CEOManagerUI::UpdateMeetingPanelUI);
  CEOManager::MeetingEnded.Add(this, &CEOManagerUI::UpdateMeetingPanelUI);
  CEOManager::OnUpdateComparisonScore.Add(this, &CEOManagerUI::UpdateComparisonProgressSlider);
  CEOManager::OnDealFinalized.Add(this, &CEOManagerUI::UpdateDealStatus);
  // Writes the skills again after a deal, since UpdateDealStatus may bring a level-up that raises
  // the CEO's.
  CEOManager::OnDealFinalized.Add(this, &CEOManagerUI::SetSkillvaluesInComparisonSlot);
}

void CEOManagerUI::OnDisabled() {
  CEOManager::MeetingEventHappened.Remove(this);
  CEOManager::MeetingEnded.Remove(this);
  CEOManager::OnUpdateComparisonScore.Remove(this);
  CEOManager::OnDealFinalized.Remove(this);
}

void CEOManagerUI::OnStarted() {
  CallEvery("ResetIdleCEOImage", 2, 2, [this] { ResetIdleCEOImage(); });
  ShowComparisonStatus(false);
  CeoComarisonProgressBar->SetValue(0);
  ClientComarisonProgressBar->SetValue(0);
  // The bars start at 0 and the targets at the current scores, so restored scores are seen to
  // grow.
  AimAtScores();
}

void CEOManagerUI::OnFrame() {
  ShowTimer();
  Ease(*CeoComarisonProgressBar, ceoNewScore, Time::FrameTime());
  Ease(*ClientComarisonProgressBar, clientNewScore, Time::FrameTime());
  Ease(*CeoLevelProgressBar, progressBarNewValue, Time::FrameTime() * 0.8f);
}

// Runs while StressCountDown holds the flag. With a step of 0.02 seconds the shown number closes 5
// per cent of the gap each time: from 100 towards 130 it goes to 101.5 first.
void CEOManagerUI::OnPhysicsStep() {
  if (!stressValueCountDown) return;
  const auto step = [](double& shown, double target, Label& label) {
    shown = Lerp(static_cast<float>(shown), static_cast<float>(target), Time::StepTime() * 2.5f);
    label.text = FormatN(shown, 0);
  };
  step(CeoFinalValue, CEOManager->CeoStressedSkillValue, *CEO_SelectedSkillText);
  step(ClientFinalValue, CEOManager->CEOClient.ClientStressedSkillValue, *CLient_SelectedSkillText);
}

void CEOManagerUI::ShowTimer() {
  const rv::CEOManager& ceo = *CEOManager;
  const float left = ceo.IsReturning ? ceo.ReturnTimeRemaining() : ceo.MeetingTimeRemaining();
  if (!(ceo.MeetingHasStarted || ceo.IsReturning)) return;
  const TimeSpan span = TimeSpan::FromSeconds(left);
  // Remembers the time last shown, so the text and the bar are left alone until totalSeconds
  // changes.
  if (std::exchange(shownSeconds_, span.totalSeconds) == span.totalSeconds) return;
  CEO_MeetingTimeRemainingText->text = TimerText(span);
  // The bar fills as time runs out: 450 of 1800 seconds left put it at 0.75.
  tripProgressBar->SetValue(1 -
                            left / (ceo.IsReturning ? ceo.BaseReturningTime : ceo.BaseMeetingTime));
}

void CEOManagerUI::UpdateMeetingPanelUI() {
  SetSkillOnWall();
  // Has to run before the reset below. On a return it brings back the idle panel, and once the
  // reset has cleared both flags it would be skipped, leaving the meeting panel up.
  if (CEOManager->MeetingHasStarted || CEOManager->IsReturning) ShowMeeting();
  ShowStats();
  if (!CEOManager->HasReturned()) return;
  // Raises MeetingEventHappened, which enters this method again; HasReturned is false by then, so
  // the second pass stops above.
  CEOManager->ResetCEOMeetingStatus();
  AimAtScores();
}

void CEOManagerUI::ShowMeeting() {
  rv::CEOManager& ceo = *CEOManager;
  const bool away = !ceo.HasReturned();
  // On the way back ComparisonHasStarted is still true but MeetingHasFinished is not, so the table
  // is hidden. For the same reason the lines below test IsReturning by itself.
  const bool atTable = away && ceo.MeetingHasFinished && ceo.ComparisonHasStarted;
  const bool travelling = ceo.IsReturning || !(ceo.ComparisonHasStarted || ceo.MeetingHasFinished);
  CEO_IdlePanel->SetActive(!away);
  CEO_MeetingPanel->SetActive(away);
  MeetingOnWayPanel->SetActive(ceo.IsReturning || !ceo.ComparisonHasStarted);
  MeetingComparisonPanel->SetActive(atTable);
  CEO_MeetingTimeRemainingText->SetEnabled(travelling);
  MeetingOnWayTitle->SetEnabled(travelling);
  MeetingOnWayTitle->text = ceo.IsReturning ? "On the way back" : "On the way to a client";
  StartComparisonBtn->SetActive(ceo.MeetingHasFinished && !ceo.ComparisonHasStarted);
  // The panel cannot be closed by this button while the turns are being played.
  CEO_CloseBtn->SetActive(!ceo.ComparisonHasStarted || ceo.ComparisonHasEnded);
  ShowDeal(atTable && ceo.ComparisonHasEnded);
  ceo.FixCeoButton();
}

void CEOManagerUI::ShowStats() {
  const double bonus = CEOManager->ceoIncomeBonus;
  CEO_NumOfClientsText->text = std::to_string(CEOManager->NumOfClients);
  // The bonus is a fraction: 0.2 is shown as 20.
  CEO_IncomeBonusText->text = bonus > 0 ? "<size=45>% </size>" + FormatN(bonus * 100, 0) : "0";
}

void CEOManagerUI::ShowDeal(bool shown) {
  const bool won = CEOManager->HasWon;
  DealPanel->SetActive(shown);
  ReturnFromMeetingBtn->SetActive(shown);
  // While resultKnown_ is false, a finished deal shows the neutral "closed" text in place of
  // success or failure.
  DealSuccessTextGO->SetActive(resultKnown_ && won);
  DealFailTextGO->SetActive(resultKnown_ && !won);
  DealClosedTextGO->SetActive(!resultKnown_);
}

void CEOManagerUI::UpdateDealStatus() {
  const bool won = CEOManager->HasWon;
  resultKnown_ = true;
  ShowDeal(true);
  // Won and lost deals both bring experience. The bar's target is read afterwards, and after a
  // level-up it is 0, so the bar runs back.
  CEOManager->IncreaseCEOXP();
  progressBarNewValue = CEOManager->CeoLevelProgress;
  // Puts a random meeting picture in the background, so it must come before the result picture is
  // loaded.
  DeSelectSkillHolders();
  MeetingInProgressBackgroundImage->Load(won ? "Images/CeoPanel/DealDoneImage"
                                             : "Images/CeoPanel/DealFailImage");
  // Wins add up and do not compound; ShowStats follows so that it shows the new sum.
  if (won) CEOManager->ceoIncomeBonus += gamemanager::CalculatePercentage(1.0f, 10.0f);
  ShowStats();
  Audio::Play(won ? "deal_won" : "deal_lost");
  StartRoutine("DisableMeetingUI", DisableMeetingUI());
}

Routine CEOManagerUI::DisableMeetingUI() {
  co_await Seconds(0.1);
  ShowComparisonStatus(false);
}

// Sets targets alone; OnFrame moves the bars. After a reset this lets them sink back to 0.
void CEOManagerUI::AimAtScores() {
  ceoNewScore = static_cast<float>(CEOManager->CeoScore());
  clientNewScore = static_cast<float>(CEOManager->CEOClient.ClientScore());
}

void CEOManagerUI::UpdateComparisonProgressSlider() {
  AimAtScores();
  // RoundSuccess still holds this turn's result here; DeSelectSkillHolders clears it when the next
  // turn begins.
  MeetingResultBackgroundImage->Load(CEOManager->RoundSuccess ? "Images/CeoPanel/thumbUp"
                                                              : "Images/CeoPanel/thumbDown");
  MeetingResultBackgroundImage->SetActive(true);
}

void CEOManagerUI::SetSkillvaluesInComparisonSlot() {
  const SkillMap& clientSkills = CEOManager->CEOClient.ClientSkills;
  Log::Debug("Got in SetSkillvaluesInComparisonSlot");
  for (const auto& [skill, value] : clientSkills) {
    Log::Debug("Reward item assigned: {} : KeyCount :{}", NameOf(skill), clientSkills.size());
  }
  WriteSkills(Client_SkillSetHolder, kClient.prefix, clientSkills);
  WriteSkills(CEO_SkillSetHolder, kCeo.prefix, CeoSkills(*CEOManager));
}

void CEOManagerUI::SetSkillOnWall() {
  WriteSkills(CEO_WallSkillSetHolder, "CEOWallSkill-", CeoSkills(*CEOManager));
}

void CEOManagerUI::DeSelectSkillHolders() {
  Highlight(CEO_SkillSetHolder, kCeo, std::nullopt);
  Highlight(Client_SkillSetHolder, kClient, std::nullopt);
  MeetingResultBackgroundImage->SetActive(false);
  MeetingInProgressBackgroundImage->picture =
      MeetingImages.at(Random::Int(0, static_cast<int>(MeetingImages.size())));
  CEOManager->RoundSuccess = false;
  ShowComparisonStatus(false);
  ShowStressFactors(false);
}

void CEOManagerUI::SelectSkillHolder(CharacterType characterType, SkillType skillType) {
  if (characterType == CharacterType::CEO) Highlight(CEO_SkillSetHolder, kCeo, skillType);
  if (characterType == CharacterType::Client) Highlight(Client_SkillSetHolder, kClient, skillType);
}

// Called twice in a turn: first with false for the plain values, then with true once both stress
// factors are drawn. Both calls start from the plain values, so the second one counts from there
// to the stressed value.
void CEOManagerUI::SetSelectedSkillTexts(bool stressedValue) {
  const Client& client = CEOManager->CEOClient;
  ShowComparisonStatus(false);
  CeoFinalValue = CeoSkills(*CEOManager).ValueOr(CEOManager->CeoSelectedSkill, 0);
  ClientFinalValue = client.ClientSkills.at(client.ClientSelectedSkill);
  CEO_SelectedSkillText->text = FormatN(CeoFinalValue, 0);
  CLient_SelectedSkillText->text = FormatN(ClientFinalValue, 0);
  if (stressedValue) {
    CEO_StressFactorText->text = "% " + FormatN(CEOManager->CeoStressFactor, 0);
    Client_StressFactorText->text = "% " + FormatN(client.ClientStressFactor, 0);
    StartRoutine("StressCountDown", StressCountDown());
  }
  ShowComparisonStatus(true);
}

// Opens the count in OnPhysicsStep for 1.5 seconds. The number then stays where it has got to,
// close to the stressed value but not set to it.
Routine CEOManagerUI::StressCountDown() {
  stressValueCountDown = true;
  Log::Error("Waiting for Stress");
  co_await Seconds(1.5);
  Log::Error("Stress Applied");
  stressValueCountDown = false;
}

void CEOManagerUI::InitializeProgressBar() {
  // Just the target, so the level bar glides to the progress and does not jump.
  progressBarNewValue = CEOManager->CeoLevelProgress;
  CeoLevelText->text = FormatGeneral(CEOManager->ceoLevel);
  Log::Error("CEOPRog: {}", progressBarNewValue);
}

// Leaves exactly one image enabled, which may be the same as before; with no images the loop does
// nothing.
void CEOManagerUI::ResetIdleCEOImage() {
  const int count = static_cast<int>(CEO_IdleImages.size());
  const int chosen = Random::Int(0, count);
  for (int i = 0; i < count; ++i) CEO_IdleImages[i]->SetEnabled(i == chosen);
}

}  // namespace rv
