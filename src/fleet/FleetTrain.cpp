/*
 * Carries a train through one trip after another: a length and a ticket are chosen, the ticket is
 * spent, the time left is counted down frame by frame, and the chests are then made and claimed.
 * The public flags record the stage. Changes to the countdown go through SetTrainRewardTime, which
 * ends the trip at zero. AnnounceChange tells listeners once the fields hold their new values.
 * Apart from this cycle, locked trains share a single purchase slot, kept in gamemanager as the ID
 * of the train that holds it.
 */
#include "fleet/FleetTrain.h"

#include "core/gamemanager.h"
#include "fleet/FleetManager.h"
#include "fleet/RewardChest.h"
#include "fleet/UIFleetTrain.h"
#include "platform/base/Log.h"
#include "platform/sound/Audio.h"
#include "platform/time/Time.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Image.h"
#include "ui/ReminderManager.h"
#include "ui/UIManager.h"

namespace rv {
namespace {

constexpr double kSlotCheckSeconds = 0.5;
constexpr double kSecondsBetweenChests = 0.1;
constexpr double kSecondsPerHour = 3600;

UIManager& Interface() { return *gamemanager::uiManagerObj; }

double TripSeconds(int hours) {
  const double unreduced = hours * (FleetManager::instance->TestMode ? 1 : kSecondsPerHour);
  auto bonus = static_cast<float>(FleetManager::fleetRewardCardBonusNameList["Fleet Speed Bonus"]);
  // Above 0.95 the multiplier counts as none, so 0.97 gives the full length and a value over 1
  // cannot lengthen the trip.
  if (bonus > 0.95f) bonus = 1;
  const float seconds = static_cast<float>(unreduced) * bonus;
  Log::Info("FleetDebug: Fleet Speed Bonus {0} || Amount with bonus multiplier {1} = {2}",
            unreduced, bonus, seconds);
  return seconds;
}

}  // namespace

// 2 hours yield one chest, 10 and 30 yield three, and any other length yields two.
int FleetTrain::ChestCountFor(int hours) {
  if (hours == 2) return 1;
  return hours == 10 || hours == 30 ? 3 : 2;
}

void FleetTrain::OnStarted() {
  // The slot is polled because another train's BuyTrain frees it just by writing 0, with no notice
  // to this one.
  CallEvery("CheckFleetAvailability", kSlotCheckSeconds, kSlotCheckSeconds,
            [this] { CheckFleetAvailability(); });
}

void FleetTrain::OnFrame() {
  if (rewardTimerHasBeenStarted) SetTrainRewardTime(trainRewardTime_ - Time::PreciseFrameTime());
}

void FleetTrain::AnnounceChange() {
  OnUpdateFleetTrain.Raise();
  Interface().UpdateTicketRefreshTime();
}

void FleetTrain::UpdateTrainUI() { FleetTrainUI->UpdateFleetTrainUI(); }

void FleetTrain::CheckFleetAvailability() {
  // 0 marks the slot as free, which works because train IDs count from 1. Train 1 never takes it.
  if (!trainLocked || TrainID == 1 || gamemanager::FleetTrainSlotAllocated != 0) return;
  gamemanager::FleetTrainSlotAllocated = TrainID;
  Log::Info("Set the train slot to : {}", TrainID);
  UpdateTrainUI();
}

void FleetTrain::BuyTrain() {
  Log::Info("Trying to unlock fleet train :{}", TrainID);
  // Without this test a repeated call would free a slot that another train has taken in the
  // meantime.
  if (!trainLocked) return;
  trainLocked = false;
  gamemanager::FleetTrainSlotAllocated = 0;
  Interface().CloseFleetTrainBuyOption();
  Log::Info("Unlocked the train");
  OnUpdateFleetTrain.Raise();
}

void FleetTrain::SelectTimeDuration(int hours) {
  Interface().ResetInActiveFleetTimers();
  timerHasBeenSelected = true;
  selectedTimeDuration = hours;
  // The chest count is fixed here, and ClaimReward and ChestClaimed both rely on it after the
  // trip.
  TrainRewardsCount = ChestCountFor(hours);
  Interface().onCloseFleetPanelRewardsUI();
  AnnounceChange();
  const Ref<Control> pressed = Control::Selected();
  Interface().UpdateFleetTrainBtnColor(*this, pressed ? pressed->Owner().name : "");
}

void FleetTrain::ConfirmTimeDuration() {
  // Confirming falls back to a normal ticket and counts it as chosen, whatever was picked before.
  CurrentTicketType = TicketType::normal;
  timerHasBeenConfirmed = true;
  ticketHasBeenSelected = true;
  AnnounceChange();
}

void FleetTrain::SelectTicketType(std::string_view name) {
  const TicketType type = ParseTicketType(ToLower(name)).value();
  // Pressing the chosen type again takes the choice back. Only the flag is cleared, so
  // CurrentTicketType alone does not show whether a ticket is chosen.
  if (ticketHasBeenSelected && type == CurrentTicketType) {
    ticketHasBeenSelected = false;
    Log::Info("Ticket type has been removed : {}", NameOf(type));
  } else {
    CurrentTicketType = type;
    ticketHasBeenSelected = true;
  }
  AnnounceChange();
}

void FleetTrain::SelectGoldenTicket(bool golden) {
  // Switching golden off returns to a normal ticket but leaves ticketHasBeenSelected as it was.
  CurrentTicketType = golden ? TicketType::golden : TicketType::normal;
  if (golden) {
    ticketHasBeenSelected = true;
    Log::Info("Ticket has been set to {}", NameOf(CurrentTicketType));
  }
  AnnounceChange();
}

void FleetTrain::OpenTimeSelection() {
  ticketHasBeenSelected = timerHasBeenSelected = timerHasBeenConfirmed = false;
  selectedTimeDuration = 0;
  FleetTrainUI->GoldenTicketToggle->SetOn(false);
  FleetTrainUI->SetDefaultBtnColor();
  AnnounceChange();
}

void FleetTrain::StartTrainTimerReward() {
  // Tested before anything changes, so a refused start leaves the choices as they were.
  if (FleetManager::ticketsPool[NameOf(CurrentTicketType)] <= 0) {
    ReminderManager::instance->OpenReminder(
        ReminderType::noTickets,
        Format("You have no {} ticket. Buy one with energy, or claim another free ticket later.",
               NameOf(CurrentTicketType)),
        "", "No", 800, 350, {});
    return;
  }
  FleetManager::DeductTicket(CurrentTicketType);
  rewardTimerHasBeenStarted = true;
  rewardIsReady = false;
  FleetManager::instance->IncreaseFMXP();
  // This must follow the two flags: a time of 0 ends the trip at once through FinishTrainReward,
  // and setting the flags afterwards would undo that.
  SetTrainRewardTime(TripSeconds(selectedTimeDuration));
  Audio::Play("TrainStart", 0.6f, 1.2f);
  AnnounceChange();
}

void FleetTrain::SetTrainRewardTime(double seconds) {
  // Stored before the trip is ended, so that listeners to the change already read the new time.
  trainRewardTime_ = seconds;
  if (seconds <= 0) FinishTrainReward();
  FleetTrainUI->UpdateTimeRewardText();
}

void FleetTrain::ReduceIdleRewardTime(double seconds) {
  // A train with no time left is skipped, or the cut would mark a reward as ready without a trip.
  // With 600 seconds left, a cut of 900 gives -300 and ends the trip.
  if (trainRewardTime_ > 0) SetTrainRewardTime(trainRewardTime_ - seconds);
}

void FleetTrain::FinishTrainReward() {
  // Also stops OnFrame from counting on and finishing the trip again at the next frame.
  rewardTimerHasBeenStarted = false;
  rewardIsReady = true;
  AnnounceChange();
}

void FleetTrain::GetRewards() {
  Interface().onCloseFleetTrainPossibleRewardsPanel();
  Log::Info("Clicking reward button for fleet train _ {}: Spawned? : {} Rewards Count : {}",
            TrainID, chestSpawned, TrainRewardsCount);
  // A second press while the chests are still being made must not start a second run, which would
  // make extra ones.
  if (!IsPending("ClaimReward")) StartRoutine("ClaimReward", ClaimReward());
}

Routine FleetTrain::ClaimReward() {
  // Starting at the number of chests that exist lets an interrupted run resume: with 1 of 3
  // present, indices 1 and 2 are made. With all present, only the panel is shown.
  for (auto index = static_cast<int>(RewardChestList.size()); index < TrainRewardsCount; ++index) {
    const int tier = FleetManager::RollChestTier(CurrentTicketType, TrainRewardsCount, index);
    chestSpawned = true;
    co_await Seconds(kSecondsBetweenChests);
    FleetManager::InstantiateRewardChest(*this, tier);
  }
  Interface().UpdateFleetPanelRewardsUI(*this);
}

void FleetTrain::ChestClaimed() {
  Interface().onCloseChestCards();
  // The count goes up before the test, so with three chests the first two claims return here and
  // the third resets the train.
  if (++ChestCollected < TrainRewardsCount) {
    Log::Info("Chest claimed:!!!! {}: count :{}", ChestCollected, TrainRewardsCount);
    return;
  }
  Log::Info("ALL REWARDS FOR FLEET COLLECTED");
  ResetRewardProgress();
  Interface().onCloseFleetPanelRewardsUI();
}

void FleetTrain::ResetRewardProgress() {
  ticketHasBeenSelected = timerHasBeenSelected = timerHasBeenConfirmed = false;
  rewardIsReady = false;
  CurrentTicketType = TicketType::normal;
  ChestCollected = 0;
  chestSpawned = false;
  DiscardChests();
  AnnounceChange();
}

void FleetTrain::DiscardChests() {
  // Must come first: a run waiting between two chests would otherwise go on and add chests after
  // the list has been cleared.
  Cancel("ClaimReward");
  for (const Ref<RewardChest>& chest : RewardChestList) {
    if (!chest) continue;
    // Taken off the panel's list before the chest's object is destroyed, so that the list does not
    // keep an image that is gone.
    std::erase(Interface().ChestRewardsPanelImages, chest->RewardImage.Get());
    chest->DiscardCards();
    chest->Owner().Destroy();
  }
  RewardChestList.clear();
}

}  // namespace rv
