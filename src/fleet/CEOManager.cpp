/*
 * Runs the CEO's meetings as a set of flags, two countdowns and one timed routine. A meeting
 * passes through StartMeeting, the outward countdown, StartComparison, turns until one side
 * reaches the winning score, ReturnFromMeeting and the homeward countdown, and ends in
 * ResetCEOMeetingStatus. Each of these public steps checks the flags and does nothing out of turn,
 * except the reset. Changes are announced through events, so flags and scores must be set before
 * an event is raised, because the listeners read them.
 */
#include "fleet/CEOManager.h"

#include "core/gamemanager.h"
#include "fleet/CEOManagerUI.h"
#include "fleet/Character.h"
#include "fleet/FleetManager.h"
#include "platform/base/Log.h"
#include "platform/base/Maths.h"
#include "platform/base/Numbers.h"
#include "platform/base/Random.h"
#include "platform/time/Time.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace rv {
namespace {

constexpr const char* kTurns = "SelectRandomSkills";

// The upper bound is exclusive, so this draws 0 to 4, one number for each of the five skills.
SkillType RandomSkill() { return static_cast<SkillType>(Random::Int(0, 5)); }

double UnderStress(double skill, float stress) {
  return skill + gamemanager::CalculatePercentage(skill, double{stress});
}

}  // namespace

Client::Client() {
  using enum SkillType;
  for (const SkillType skill : {Barter, Cunning, Morale, Persuasion, Tactics}) {
    ClientSkills[skill] = 100;
  }
}

// After 3 deals the total is 3 * 3 + 100 = 109, of which each skill gets at least 10.
void Client::SetClientSkill(int _ceoClientCount) {
  const auto deals = static_cast<float>(_ceoClientCount);
  const auto shares =
      CEOManager::GenerateRandomNumbers(Saturate(std::trunc(deals * deals) + 100.0));
  auto share = shares.begin();
  // Relies on ClientSkills holding exactly the five skills that the constructor put in; a sixth
  // would read past the shares.
  for (auto& [skill, value] : ClientSkills) value = *share++;
}

// A total of 100 gives each slot 10 and leaves 50 to hand out. A cut of 35 adds the smaller part,
// 15, to the first slot and leaves 35 for the next. A slot takes at most half of what is left, so
// something remains for those after it, and the last slot takes the remainder, which keeps the sum
// equal to the total.
std::array<int, 5> CEOManager::GenerateRandomNumbers(int TotalPoints) {
  std::array<int, 5> shares;
  shares.fill(TotalPoints / 10);
  int rest = TotalPoints - 5 * (TotalPoints / 10);
  for (std::size_t slot = 0; slot + 1 < shares.size(); ++slot) {
    const int cut = Random::Int(1, rest);
    const int smaller = std::min(cut, rest - cut);
    shares[slot] += smaller;
    rest -= smaller;
  }
  shares.back() += rest;
  return shares;
}

float CEOManager::CalculateStressFactor() { return static_cast<float>(Random::Int(-30, 30)); }

int CEOManager::smallestValueIndex(const std::vector<int>& values) {
  return static_cast<int>(std::ranges::min_element(values) - values.begin());
}

int CEOManager::largestvalueIndex(const std::vector<int>& values) {
  return static_cast<int>(std::ranges::max_element(values) - values.begin());
}

void CEOManager::OnCreated() {
  if (!Instance) Instance = this;
  CEOManagerUI = Owner().Get<rv::CEOManagerUI>();
}

void CEOManager::OnStarted() {
  CEOClient.SetClientSkill(NumOfClients);
  CEOCharacter = gamemanager::GetCharacter(CharacterRankLevel::CEO);
}

void CEOManager::OnFrame() {
  // Both countdowns stop at 0 and are skipped from then on, so a finished trip is not announced
  // again in every frame.
  if (MeetingHasStarted && meetingTimeRemaining_ > 0) {
    SetMeetingTimeRemaining(meetingTimeRemaining_ - Time::PreciseFrameTime());
  }
  if (IsReturning && returnTimeRemaining_ > 0) {
    SetReturnTimeRemaining(returnTimeRemaining_ - Time::PreciseFrameTime());
  }
}

void CEOManager::SetMeetingTimeRemaining(double value) {
  meetingTimeRemaining_ = std::max(value, 0.0);
  if (value > 0) return;
  // Set before the event, because the panel's listener decides by this flag whether to offer the
  // comparison.
  MeetingHasFinished = true;
  MeetingEnded.Raise();
}

void CEOManager::SetReturnTimeRemaining(double value) {
  returnTimeRemaining_ = value;
  // Without a journey home under way the value is just stored, and no return is announced.
  if (value > 0 || !IsReturning) return;
  returnTimeRemaining_ = 0;
  // This raises MeetingEnded itself, and the panel answers it with ResetCEOMeetingStatus. The time
  // is therefore already 0 here, and the event below finds the meeting cleared.
  SetHasReturned(true);
  MeetingEnded.Raise();
}

void CEOManager::SetHasReturned(bool value) {
  hasReturned_ = value;
  if (value) MeetingEnded.Raise();
}

void CEOManager::ReduceIdleMeetingTime(float value) {
  if (meetingTimeRemaining_ <= 0) return;
  SetMeetingTimeRemaining(meetingTimeRemaining_ - value);
  Log::Info("Idle time is {}", value);
}

void CEOManager::ReduceIdleReturningTime(float value) {
  if (returnTimeRemaining_ > 0) SetReturnTimeRemaining(returnTimeRemaining_ - value);
}

void CEOManager::ShowTripPicture() {
  CEOManagerUI->MeetingOnWayBackground->picture =
      CEOManagerUI->MeetingOnWayImages.at(Random::Int(0, 2));
}

void CEOManager::StartMeeting() {
  if (MeetingHasStarted || IsReturning) return;
  Log::Info("Meeting Is {0} While base is {1}", MeetingTimeRemaining(), BaseMeetingTime);
  SetMeetingTimeRemaining(BaseMeetingTime);
  MeetingHasStarted = true;
  // With a base time of 0 the CEO has arrived at once; with 1800 the flag is false until the
  // countdown ends.
  MeetingHasFinished = meetingTimeRemaining_ <= 0;
  CEOCharacter = gamemanager::GetCharacter(CharacterRankLevel::CEO);
  ShowTripPicture();
  CEOClient.SetClientSkill(NumOfClients);
  Log::Info("Meeting Is set to {0} While base is {1}", MeetingTimeRemaining(), BaseMeetingTime);
  MeetingEventHappened.Raise();
}

// ComparisonHasStarted is left out on purpose of the test: a comparison that was restored has the
// flag but no pending routine, and may begin its turns again. A pending routine bars a second one.
bool CEOManager::ComparisonCanBegin() const {
  return MeetingHasStarted && MeetingHasFinished && !ComparisonHasEnded && !IsPending(kTurns);
}

void CEOManager::BeginTurns() {
  Log::Info("Starting comarison");
  ComparisonHasStarted = true;
  SetSkillsInComparisonSlot();
  StartRoutine(kTurns, SelectRandomSkills());
  // Comes after the routine has started, because a pending routine makes ComparisonCanBegin false
  // and so hides the button.
  FixCeoButton();
}

void CEOManager::StartComparison() {
  if (!ComparisonCanBegin()) return;
  BeginTurns();
  MeetingEventHappened.Raise();
}

void CEOManager::StartComparisonMANUAL() {
  if (ComparisonCanBegin()) BeginTurns();
}

void CEOManager::FixCeoButton() {
  fixButton->SetActive(ComparisonHasStarted && ComparisonCanBegin());
}

void CEOManager::SetSkillsInComparisonSlot() { CEOManagerUI->SetSkillvaluesInComparisonSlot(); }

// One turn takes 0.5 + 0.2 + 0.7 + 1.3 + 2 = 4.7 seconds. The score changes in ScoreTurn, but the
// bars and the verdict wait until the stressed values have been on show for 1.3 seconds. The end
// is tested at the top, so the last turn also runs its final pause.
Routine CEOManager::SelectRandomSkills() {
  while (!ComparisonHasEnded) {
    CEOManagerUI->DeSelectSkillHolders();
    co_await Seconds(0.5);
    DrawSkills();
    co_await Seconds(0.2);
    ScoreTurn();
    co_await Seconds(0.7);
    CEOManagerUI->ShowStressFactors(true);
    CEOManagerUI->SetSelectedSkillTexts(true);
    co_await Seconds(1.3);
    OnUpdateComparisonScore.Raise();
    DecideDeal();
    co_await Seconds(2);
    Log::Error("Again Compairing");
  }
}

void CEOManager::DrawSkills() {
  CeoSelectedSkill = RandomSkill();
  CEOManagerUI->SelectSkillHolder(rv::CharacterType::CEO, CeoSelectedSkill);
  CeoStressFactor = CalculateStressFactor();
  CeoStressedSkillValue =
      UnderStress(CEOCharacter->characterSkillsList.ValueOr(CeoSelectedSkill, 0), CeoStressFactor);
  CEOClient.ClientSelectedSkill = RandomSkill();
  CEOManagerUI->SelectSkillHolder(rv::CharacterType::Client, CEOClient.ClientSelectedSkill);
  // Asks for the plain values, since the client's stress for this turn is not drawn until
  // ScoreTurn.
  CEOManagerUI->SetSelectedSkillTexts(false);
}

void CEOManager::ScoreTurn() {
  Client& client = CEOClient;
  client.ClientStressFactor = CalculateStressFactor();
  client.ClientStressedSkillValue =
      UnderStress(client.ClientSkills.at(client.ClientSelectedSkill), client.ClientStressFactor);
  // A tie counts as a lost round.
  RoundSuccess = CeoStressedSkillValue > client.ClientStressedSkillValue;
  // A round moves both scores, and the setters stop at 0: a win at 0:0 gives 1:0, and a loss at
  // 2:0 gives 1:1.
  const int swing = RoundSuccess ? 1 : -1;
  SetCeoScore(CeoScore() + swing);
  client.SetClientScore(client.ClientScore() - swing);
}

void CEOManager::DecideDeal() {
  if (std::max(CeoScore(), CEOClient.ClientScore()) < kWinningScore) return;
  ComparisonHasEnded = true;
  HasWon = CeoScore() >= kWinningScore;
  CEOClient.HasWon = !HasWon;
  if (HasWon) {
    // The raised count also makes the next client stronger, through SetClientSkill.
    CEOManagerUI->CEO_NumOfClientsText->text = std::to_string(++NumOfClients);
    const double bonus = FleetManager::fleetRewardCardBonusNameList.at("Total Income Bonus");
    Log::Info("Deal Is completed, Adding: {}", bonus);
    Log::Info("Deal Added bonus: {}", bonus);
  }
  OnDealFinalized.Raise();
}

void CEOManager::IncreaseCEOXP() {
  CeoLevelProgress += 0.25f;
  // Steps of 0.25 pass 0.9 at the fourth call, so four finished deals make a level, and progress
  // starts again from 0.
  if (CeoLevelProgress <= 0.9) return;
  CeoLevelProgress = 0;
  ++ceoLevel;
  for (auto& [skill, value] : CEOCharacter->characterSkillsList) {
    value *= ceoStatsMultiplier;
    Log::Info("CEOSKILL UPDATED: {} : Value: {}", NameOf(skill), value);
  }
  CEOManagerUI->CeoLevelText->text = FormatGeneral(ceoLevel);
}

// Level 1 leaves the skill as it is; at level 3 and a multiplier of 1.1, a skill of 100 becomes
// about 121. Levels below 1 count as 1.
double CEOManager::WithLevelGains(double skill) const {
  return skill * std::pow(double{ceoStatsMultiplier}, std::max(ceoLevel - 1.0, 0.0));
}

void CEOManager::ReturnFromMeeting() {
  if (!ComparisonHasEnded || IsReturning) return;
  SetReturnTimeRemaining(BaseReturningTime);
  MeetingHasStarted = IsReturning = true;
  // Keeps ComparisonCanBegin false on the way home.
  MeetingHasFinished = false;
  ShowTripPicture();
  MeetingEventHappened.Raise();
}

void CEOManager::ResetCEOMeetingStatus() {
  // Must go with the flags: a routine still in its last pause would find ComparisonHasEnded
  // cleared and play another turn.
  Cancel(kTurns);
  MeetingHasStarted = MeetingHasFinished = ComparisonHasStarted = ComparisonHasEnded = false;
  IsReturning = hasReturned_ = HasWon = RoundSuccess = false;
  SetCeoScore(0);
  CEOClient.SetClientScore(0);
  // hasReturned_ has to be false by now, because the panel's listener calls this method again for
  // as long as it is true.
  MeetingEventHappened.Raise();
}

}  // namespace rv
