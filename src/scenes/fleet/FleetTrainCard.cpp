/*
 * Builds the card of one fleet train, with its title and picture on the left and its controls on
 * the right. FleetTrainCard puts a FleetTrain and a UIFleetTrain on the card first; the builders
 * then store their nodes in the view's fields and wire clicks to one of the two components.
 * Several controls are stacked in the same place, and apart from the wind streaks nothing is
 * hidden here, so what shows at a given moment is settled through those bound fields.
 */
#include "fleet/FleetManager.h"
#include "fleet/FleetTrain.h"
#include "fleet/UIFleetTrain.h"
#include "platform/base/Strings.h"
#include "scenes/fleet/FleetArt.h"
#include "scenes/kit/UsableWhile.h"

namespace rv {

using namespace theme;

namespace {

constexpr double kPictureWidth = 520;

/// Streaks of wind that fly past a train under way.
Node Slipstream() {
  const Node streaks = Node("TripAnimation").Hidden();
  for (int i = 0; i < 4; ++i) {
    // The offset runs from 420 to -420 as t goes from 0 to 1. The picture is 520 wide and a streak
    // at most 200, so both ends lie outside what Portrait leaves visible and the jump back is not
    // seen. Durations of 0.7, 0.87, 1.04 and 1.21 keep the four out of step.
    const Clip fly{0.7 + 0.17 * i,
                   [](Object& streak, double t) { streak.pose.offset.x = 420 - 840 * t; }, true};
    streaks.Holding({Node()
                         .Size(200 - 30 * i, 6)
                         .Anchor(0.5, 0.14 + 0.2 * i)
                         .Ground(kWhite.WithAlpha(0.55), kRound)
                         .With<TweenAnimation>(fly)});
  }
  return streaks;
}

Node Portrait(UIFleetTrain& view) {
  // The streaks come first in the stack so that they pass behind the train.
  return Stack({Slipstream().Bind(view.animationObject),
                FleetArt("FleetTrainImage", "TrainFleetLocked")
                    .Height(232)
                    .Anchor(0.5, 1)
                    .Margin({10, 0, 10, 4})
                    .Bind(view.FleetTrainImage)})
      .Ground(Color::Rgb(0x3F6C86), Color::Rgb(0x9DB9B0), 20)
      .Clipped();
}

Node Identity(UIFleetTrain& view) {
  return Column({Row({Heading("TrainTitle").TextSize(44).Width(Fit()).Bind(view.TitleText),
                      Caption("TrainStatus").TextSize(34).Right().Bind(view.StatusText)}),
                 Portrait(view)})
      .Gap(10)
      .Size(kPictureWidth, Fill());
}

Node TripOffer(int hours) {
  const Node chests = Row({}).Gap(0).Justify(0.5);
  // The number is asked of FleetTrain, so no second table of chests per trip length is kept here.
  for (int i = 0; i < FleetTrain::ChestCountFor(hours); ++i) {
    chests.Holding({FleetArt("", "Chest2Close").Size(60)});
  }
  return Column({Heading("", Format("{} h", hours)).Height(62), chests}).Gap(0);
}

Node TripLengths(FleetTrain& train, UIFleetTrain& view) {
  const Node row = Row({}).Gap(16).Bind(view.TimeDurationSelectionPanel);
  // The click handler copies hours, because the loop variable is gone by the time of a tap.
  for (const int hours : {2, 6, 10}) {
    // The plate of a usable steel button; the train tints it and colours its text when chosen.
    const Node button = Raised(Node(Format("Hours{}", hours), {TripOffer(hours)}), kSteelFinish)
                            .Height(140)
                            .Padding({0, 0, 0, kLip})
                            .With<Button>()
                            .OnClick([&train, hours] { train.SelectTimeDuration(hours); });
    // Entries follow the loop: index 0 is 2 hours, 1 is 6 and 2 is 10. Reordering the lengths
    // reorders this list too.
    view.TimerSelectionButtons.emplace_back(&*button);
    row.Holding({button});
  }
  // It lies where the confirming button appears.
  return row.Holding({Caption("", "Longer trips bring more chests.")
                          .Wrapped()
                          .Size(400, 100)
                          .Floating(1, 1, {-20, 148})});
}

/// The normal ticket that confirming a trip picks; a tap on it while it is chosen takes it back.
Node NormalTicket(FleetTrain& train, UIFleetTrain& view) {
  const Node tick = Icon("check", 60).Tint(kCanDo).Bind(view.NormalTicketMark);
  // The same call goes out whether or not the ticket is chosen, so taking it back is settled
  // inside SelectTicketType.
  return Row({Node("", {tick}).Size(84).Ground(kPanel, 16).Edge(kQuiet, 4),
              FleetArt("", "NormalTicket").Width(100)})
      .Named("NormalTicketButton")
      .Size(Fit(), 140)
      .Padding(14, 10)
      .Ground(kInk, 24)
      .With<Button>()
      .OnClick([&train] { train.SelectTicketType("normal"); });
}

Node GoldenToggle(FleetTrain& train, UIFleetTrain& view) {
  const Node tick = Icon("check", 60).Tint(kCanDo);
  const Node caption = Text("GoldenTicketCaption").TextFont(Font::Bold).TextColor(kBrass).Wrapped();
  return Row({Node("", {tick}).Size(84).Ground(kPanel, 16).Edge(kBrass, 4),
              caption.Bind(view.TS_GoldenTicketQuantityText),
              FleetArt("", "GoldenTicket").Width(130)})
      .Named("GoldenTicketToggle")
      .Height(140)
      .Padding(24, 10)
      .Ground(kInk, 24)
      .Setup<Toggle>([&](Toggle& toggle) {
        toggle.mark = &*tick;
        // The card also sets the toggle to match the train, which is no choice of the player's.
        toggle.onValueChanged.Add([&train](bool on) {
          // Passes on a change only when it disagrees with the train. If the train is golden and
          // the card switches the toggle on, both sides are true and nothing happens; a tap that
          // switches it off gives false against true and calls SelectGoldenTicket(false).
          if (on != (train.CurrentTicketType == TicketType::golden)) train.SelectGoldenTicket(on);
        });
      })
      .Bind(view.GoldenTicketToggle);
}

Node TicketChoice(FleetTrain& train, UIFleetTrain& view) {
  return Row({NormalTicket(train, view), GoldenToggle(train, view)})
      .Gap(16)
      .Bind(view.TicketSelectionPanel);
}

Node Choices(FleetTrain& train, UIFleetTrain& view) {
  return Stack({TripLengths(train, view), TicketChoice(train, view),
                Figure("Countdown").Bind(view.TimeDurationText)})
      .Height(140)
      .Anchor(0.5, 0);
}

bool HasTicket(const FleetTrain& train) {
  // Looks the ticket up with find, so a kind that has no entry counts as none left and no entry is
  // added by asking. An entry of 0 also gives false.
  const auto left = FleetManager::ticketsPool.find(NameOf(train.CurrentTicketType));
  return left != FleetManager::ticketsPool.end() && left->second > 0;
}

Node Actions(FleetTrain& train, UIFleetTrain& view) {
  // The 50 in the halving button's label is typed text, while kHalfTimerEnergy is handed over
  // separately, so the two have to be kept in step.
  return Row({SteelButton("BackButton", "Back", "left")
                  .Width(230)
                  .OnClick(train, &FleetTrain::OpenTimeSelection)
                  .Bind(view.TicketSelectionBackBtn),
              BrassButton("ConfirmTripButton", "OK", "check")
                  .OnClick(train, &FleetTrain::ConfirmTimeDuration)
                  .Bind(view.TimeDurationOKButton),
              GreenButton("StartTripButton", "Start", "depart")
                  .OnClick(train, &FleetTrain::StartTrainTimerReward)
                  // With no ticket of its kind a press says so.
                  .With<UsableWhile>([&train] { return HasTicket(train); },
                                     UsableWhile::Otherwise::Refusing)
                  .Bind(view.StartTimerBtn),
              PricedInEnergy(
                  PlateButton("HalfTimerButton", "50 • Halve the time", kEnergyFinish, "bolt")
                      .OnClick(view, &UIFleetTrain::HalfTimer)
                      .Bind(view.HalfTimerBtn),
                  UIFleetTrain::kHalfTimerEnergy)})
      .Gap(16)
      .Anchor(0.5, 1);
}

Node Controls(FleetTrain& train, UIFleetTrain& view) {
  return Stack({Choices(train, view), Actions(train, view),
                GreenButton("ClaimButton", "Claim rewards", "gift")
                    .Size(560, 160)
                    .With<TweenAnimation>(Throb(1.05, 1.1))
                    .OnClick(train, &FleetTrain::GetRewards)
                    .Bind(view.RewardsReadyBtn),
                BrassButton("BuyTrainButton", "Unlock", "lock")
                    .Size(560, 160)
                    .OnClick(view, &UIFleetTrain::OpenBuyOption)
                    .Bind(view.BuyFleetTrainBtn),
                Column({Icon("lock", 96).Tint(kQuiet), Caption("", "Unlock the train above first")})
                    .Gap(12)
                    .Bind(view.WaitingNote)});
}

}  // namespace

Object& FleetTrainCard() {
  const Node card = Row({}).Named("FleetTrain").Height(344).Padding(22);
  card.Ground(kRaised, kCorner).Edge(kEdge);
  // Both components must exist before Identity and Controls run, since those take references to
  // them.
  auto& train = card->Add<FleetTrain>();
  auto& view = card->Add<UIFleetTrain>();
  return *card.Holding({Identity(view), Controls(train, view)});
}

}  // namespace rv
