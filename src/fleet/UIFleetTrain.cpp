/*
 * Draws one train's card from the flags of its FleetTrain, and handles the tap that shortens a
 * trip. OnCreated must run before the other methods, since it finds the train they all read. While
 * enabled, the card redraws in full whenever the train or the ticket time reports a change;
 * UpdateTimeRewardText refreshes only the countdown. The stage of a trip is never stored here, so
 * a redraw is enough to bring the card up to date.
 */
#include "fleet/UIFleetTrain.h"

#include "core/gamemanager.h"
#include "fleet/FleetEnergy.h"
#include "fleet/FleetManager.h"
#include "fleet/FleetTrain.h"
#include "platform/base/Maths.h"
#include "platform/base/Strings.h"
#include "platform/sound/Audio.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/UIManager.h"

namespace rv {
namespace {

/// The tint multiplies the plate that the screen gives a trip-length button. A plain one is written
/// in the light text of every usable button, so that it does not look like one that cannot be used.
struct TimerLook {
  Color tint;
  Color text;
};
/// Deepens a chosen button's plate, on which its green would not read otherwise.
constexpr Color kChosenShade = Color::Rgb(0xC8C8C8);
constexpr TimerLook kPlainTimer{Color::Rgba(0xFFFFFFFF), Color::Rgba(0xF6DEBAF0)};
constexpr TimerLook kChosenTimer{Color::Rgba(0x81FFFFFF) * kChosenShade, Color::Rgba(0x8EBA95F0)};

const Picture* FleetPicture(const std::string& name) {
  return LoadPicture("Images/FleetPanel/" + name);
}

bool IsForSale(const FleetTrain& train) {
  // Of the locked trains, only the one whose TrainID equals the allocated slot can be bought; the
  // others show the waiting note.
  return train.trainLocked && gamemanager::FleetTrainSlotAllocated == train.TrainID;
}

}  // namespace

void UIFleetTrain::OnCreated() {
  train = Owner().Get<FleetTrain>();
  train->SetFleetTrainUI(this);
  SetDefaultBtnColor();
}

void UIFleetTrain::OnEnabled() {
  train->OnUpdateFleetTrain.Add(this, &UIFleetTrain::UpdateFleetTrainUI);
  FleetManager::OnUpdateTicketTime.Add(this, &UIFleetTrain::UpdateFleetTrainUI);
}

void UIFleetTrain::OnDisabled() {
  // The train may be gone before its card is disabled, so the link is tested first.
  if (train) train->OnUpdateFleetTrain.Remove(this);
  FleetManager::OnUpdateTicketTime.Remove(this);
}

void UIFleetTrain::UpdateFleetTrainUI() {
  const bool locked = train->trainLocked;
  FleetTrainImage->picture = FleetPicture(locked ? "TrainFleetLocked" : train->TrainSpriteName);
  TitleText->text = Format("Train {}", train->TrainID);
  StatusText->text = Status();
  BuyFleetTrainBtn->SetActive(IsForSale(*train));
  WaitingNote->SetActive(locked && !IsForSale(*train));
  DrawTripControls();
  // Leaves only after DrawTripControls, which hides the controls of a locked train. What follows
  // concerns tickets and trips, which need an owned train.
  if (locked) return;
  const bool golden = train->CurrentTicketType == TicketType::golden;
  TS_GoldenTicketQuantityText->text = "GOLDEN TICKET?";
  GoldenTicketToggle->SetOn(golden);
  NormalTicketMark->SetActive(!golden && train->ticketHasBeenSelected);
  UpdateTimeRewardText();
  gamemanager::uiManagerObj->UpdateFleetPanelUI(
      *train, FleetPicture(golden ? "GoldenTicketRewards" : "NormalTicketRewards"),
      train->TrainRewardsCount);
}

// Shows the controls for the current stage. At home, a length is chosen and confirmed with OK;
// that swaps the length panel for the ticket panel, and choosing a ticket brings up the start
// button. Away, the animation, countdown and halving button show instead. Nearly every condition
// includes `owned`, directly or through `atHome` and `away`, so a locked train shows none of
// these.
void UIFleetTrain::DrawTripControls() {
  const bool owned = !train->trainLocked;
  const bool atHome = owned && train->IsAtHome();
  const bool away = owned && train->rewardTimerHasBeenStarted;
  const bool confirmed = train->timerHasBeenConfirmed;
  TimeDurationSelectionPanel->SetActive(atHome && !confirmed && !train->ticketHasBeenSelected);
  TimeDurationOKButton->SetActive(atHome && train->timerHasBeenSelected && !confirmed);
  TicketSelectionPanel->SetActive(atHome && confirmed);
  TicketSelectionBackBtn->SetActive(atHome);
  StartTimerBtn->SetActive(atHome && train->ticketHasBeenSelected);
  animationObject->SetActive(away);
  TimeDurationText->SetEnabled(away);
  HalfTimerBtn->SetActive(away);
  RewardsReadyBtn->SetActive(owned && train->rewardIsReady);
  TicketSelectionBackBtn->Get<Button>()->interactable = train->timerHasBeenSelected;
}

// The first match wins, so the order counts: a train whose reward is ready reads as back even if
// its timer flag is still set.
std::string UIFleetTrain::Status() const {
  if (train->trainLocked) return IsForSale(*train) ? "For sale" : "Locked";
  if (train->rewardIsReady) return "Back with cargo!";
  if (train->rewardTimerHasBeenStarted) return "Under way";
  if (train->timerHasBeenConfirmed) return Format("{}-hour trip", train->selectedTimeDuration);
  return "Choose a trip";
}

// 93784 seconds are 1 day, 2 hours, 3 minutes and 4 seconds, written "01 days 02:03:04". Hours are
// left out only when both they and the days are zero.
std::string UIFleetTrain::CountdownText(int seconds) {
  const int days = seconds / 86400;
  const int hours = seconds / 3600 % 24;
  const std::string rest = Format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
  if (days > 0) return Format("{:02} days {:02}:{}", days, hours, rest);
  return hours > 0 ? Format("{:02}:{}", hours, rest) : rest;
}

void UIFleetTrain::UpdateTimeRewardText() {
  if (!TimeDurationText->Live() || train->TrainRewardTime() <= 0) return;
  const int seconds = Saturate(train->TrainRewardTime());
  // The exchange stores the new second and returns the old one, so the text is rebuilt only when
  // the number changes. The starting -1 never equals a time that passes the check above, so the
  // first one is always written.
  if (std::exchange(shownSeconds_, seconds) != seconds) {
    TimeDurationText->text = CountdownText(seconds);
  }
}

void UIFleetTrain::HalfTimer() {
  // The trip is tested first, so no energy is asked for when the train is not under way.
  if (!train->rewardTimerHasBeenStarted || !PayFleetEnergy(kHalfTimerEnergy)) return;
  // Each use halves what is left at that moment: 7200 seconds become 3600, then 1800 if it is used
  // again at once.
  train->SetTrainRewardTime(train->TrainRewardTime() / 2);
  Audio::Play("Swoosh Shine", 1, 0.5f);
}

// Every button is written on each call, so the earlier choice returns to the plain look without
// being remembered.
void UIFleetTrain::HighlightTimerButton(std::string_view name) {
  for (const Ref<Object>& button : TimerSelectionButtons) {
    const bool chosen = button->name == name;
    const TimerLook& look = chosen ? kChosenTimer : kPlainTimer;
    Plate& plate = *button->Get<Plate>();
    plate.color = look.tint;
    plate.edge = look.text;
    plate.edgeWidth = chosen ? 9 : 3;
    button->GetInChildren<Label>()->color = look.text;
  }
}

void UIFleetTrain::SetDefaultBtnColor() { HighlightTimerButton(""); }

void UIFleetTrain::OpenBuyOption() { gamemanager::uiManagerObj->OpenFleetTrainBuyOption(*train); }

}  // namespace rv
