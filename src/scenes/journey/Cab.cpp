/*
 * Builds the driver's cab at the bottom of the screen: a plate with the destination, three gauges,
 * and sliders for filling energy and for the throttle. The builders bind their labels, needles and
 * sliders to fields of CalculationScript, and the sliders report presses and changes back to it.
 * DestinationPlate works the other way round and reads the journey on each frame. The remarks
 * float over the gauges and start hidden.
 */
#include "journey/AnalogueConverter.h"
#include "journey/CalculationScript.h"
#include "platform/base/Maths.h"
#include "platform/sound/Audio.h"
#include "scenes/Screens.h"
#include "scenes/kit/Kit.h"

namespace rv {

using namespace theme;

namespace {

constexpr double kHeight = 710;
constexpr double kFillWidth = 520;
constexpr Color kWarning = Color::Rgb(0xF0A094);

/// Names the city on the plate, and shows how far the trip has come.
class DestinationPlate : public Component {
 public:
  // Destination sets all four references while it builds the plate; OnFrame uses them without a
  // check, so none may be left out.
  Ref<CalculationScript> journey;
  Ref<Label> city;
  Ref<Object> standing;
  Ref<Slider> progress;

 private:
  void OnFrame() override {
    const bool stopped = journey->TrainStopped();
    // Two separate questions: CanDepart decides the wording and the standing lines, while
    // TrainStopped only empties the progress bar.
    const bool atRest = journey->CanDepart();
    // The label is rewritten only when the city or the state differs from what was last shown, not
    // on each frame. For a city named Lyon it reads "Lyon" at rest and "To Lyon" on the way.
    if (shownCity_ != journey->CurrentStation || atRest != shownAtRest_) {
      shownCity_ = journey->CurrentStation;
      shownAtRest_ = atRest;
      city->text = atRest ? shownCity_ : "To " + shownCity_;
      standing->SetActive(atRest);
    }
    const float length = journey->SelectedStationTrainDistance();
    // The share of the trip that is done: 30 travelled out of 120 gives 0.25. While the train is
    // stopped the bar stays at 0, whatever distance is still recorded.
    progress->SetValueQuietly(stopped ? 0
                                      : InverseLerp(0, length, journey->trainDistanceTravelled));
  }

  std::string shownCity_;
  bool shownAtRest_ = false;
};

Node Rivets() {
  const Node row = Row({}).Gap(0).Height(22);
  for (int i = 0; i < 19; ++i) row.Holding({Art("", "Images/Cab/Rivet")});
  return row;
}

/// A large line over a small one.
Node TwoLines(Node large, Node small) {
  // The two lines take 64 + 44 = 108 units, which fits in the 116 that the plate's height of 144
  // leaves between its paddings of 6 and 22.
  return Column({large.Height(64), small.Height(44)}).Gap(0);
}

Node Destination(CalculationScript& journey) {
  const Node node("DestinationPlate");
  DestinationPlate& plate = node->Add<DestinationPlate>();
  plate.journey = &journey;
  const Node odometer = Row({
      Caption("", "Travelled").Width(Fit()),
      Caption("TotalDistanceText").Left().Bind(journey.trainTotalDistanceText),
  });
  const Node underWay =
      TwoLines(Heading("TimeLeftText")
                   .TextColor(kEnergy)
                   .Right()
                   .Padding(8, 0)
                   .Bind(journey.TrainTimeRemainingText),
               Caption("DistanceLeftText").Right().Bind(journey.TrainDistanceRemainingText));
  const Node standing = TwoLines(
      Text("StandingText", "At the station").TextFont(Font::Bold).TextColor(kBrass).Right(),
      Caption("", "The cars earn while you travel").Right());
  return node.Height(144)
      .Ground(kInk, 22)
      .Edge(kEdge)
      .Padding({32, 6, 32, 22})
      .Holding({
          Row({TwoLines(Heading("DestinationText").Left().Bind(plate.city), odometer.Gap(10)),
               Stack({underWay, standing.Hidden().Bind(plate.standing)})}),
          ProgressBar("TripProgress", kEnergy)
              .Height(8)
              .Margin({32, 0, 32, 10})
              .Floating(0.5, 1)
              .Bind(plate.progress),
      });
}

// One full sine wave per round: the angle is 0 at the start, +degrees at t = 0.25, -degrees at
// 0.75 and 0 again at the end, so it repeats without a jump. It writes pose.rotation and leaves
// alone the plain rotation that Needle sets.
Clip Tremble(double degrees, double seconds) {
  return {seconds,
          [degrees](Object& object, double t) {
            object.pose.rotation = degrees * std::sin(2 * std::numbers::pi * t);
          },
          true};
}

Node Needle(std::string name, double restingAngle) {
  const Node needle = Art(std::move(name), "Images/Cab/Needle");
  needle->rotation = restingAngle;
  return needle;
}

/// The hub stops the animators of objects with this tag at a station.
Node Trembling(Node needle, double seconds) {
  // Each needle gets its own duration, so that two trembling side by side do not move together.
  return needle.Tagged("Needle").Setup<Animator>(
      [=](Animator& animator) { animator.OnActive(Tremble(0.8, seconds)); });
}

/// Turns a needle's own angles into those of its dial.
Node Mount(Node needle, double degrees, bool mirrored = false) {
  // The angles add up, as the needle turns inside a parent that is itself turned: a speed needle
  // at 45 in a mount at 87.5 stands at 132.5. Mirroring makes a needle turn the opposite way for
  // the same angle.
  const Node mount = Stack({needle});
  mount->rotation = degrees;
  if (mirrored) mount->scale.x = -1;
  return mount;
}

Node Gauge(std::string_view dial, double side, Node readout, Node mount) {
  const Node shadow = Node().Ground(kInk.WithAlpha(0.55), kRound).Floating(0.5, 0.5, {0, 8});
  // Later entries lie on top: shadow, dial, figure, then the needle.
  return Stack({shadow, Art("", dial), readout.TextColor(kInk), mount}).Size(side);
}

// Scales from one size to the other in 0.15 seconds. Alpha is set to 1 at each step, so a clip
// that was cut short before this one cannot leave the figure faint.
Clip Swell(double from, double to) {
  return {0.15, [=](Object& object, double t) {
            object.pose.scale = Vec2(1, 1) * Lerp(from, to, EaseOut(t));
            object.pose.alpha = 1;
          }};
}

/// A figure under a dial's hub, which grows while its control is held.
Node Readout(std::string name) {
  return Heading(std::move(name))
      .Size(170, 70)
      .Floating(0.5, 0.5, {0, 66})
      .Setup<Animator>([](Animator& animator) {
        // Despite their names, FadeIn and FadeOut change the size: one grows the figure to 1.25
        // and the other brings it back to 1.
        animator.OnTrigger("FadeIn", Swell(1, 1.25))
            .OnTrigger("FadeOut", Swell(1.25, 1))
            .OnTrigger("Flash", Flash());
      });
}

Node Gauges(CalculationScript& journey) {
  const Node energy = Needle("EnergyNeedle", 116).With<AnalogueConverter>();
  const Node speed = Trembling(Needle("SpeedNeedle", 45), 0.23);
  // The resting angle is asked of the journey for a multiplier of 1, so it follows any change to
  // that formula.
  const Node throttle =
      Trembling(Needle("ThrottleNeedle", CalculationScript::GetNeedleRotation(1)), 0.37);
  return Row({
                 Gauge("Images/Cab/EnergyDial", 310, Readout("EnergyText").Bind(journey.energyText),
                       Mount(energy.Bind(journey.energyNeedle), 205.83, true)),
                 Gauge("Images/Cab/Dial", 336,
                       Heading("", "SPEED").TextSize(33).Width(140).Floating(0.5, 0.5, {0, 92}),
                       Mount(speed.Bind(journey.mainGaugeNeedle), 87.5)),
                 Gauge("Images/Cab/ThrottleDial", 310,
                       Readout("ThrottleText").Bind(journey.multiplierText),
                       Mount(throttle.Bind(journey.multiplierNeedle), 30.64)),
             })
      .Gap(120)
      .Justify(0.5)
      .Height(Fill());
}

Node Captioned(std::string caption, Node notice, Node slider) {
  notice.TextColor(kWarning).Right().Setup<Animator>(
      [](Animator& animator) { animator.OnActive(Bob(4, 1.2)); });
  const Node name = Caption("", std::move(caption)).TextFont(Font::Bold).TextColor(kText);
  // The notice shares the caption's line, whose height is fixed at 40, so a change in the notice
  // does not move the slider.
  return Column({Row({name.Width(Fit()), notice}).Padding(24, 0).Height(40), slider}).Gap(0);
}

Node FillControl(CalculationScript& journey) {
  const Node node = HandleSlider("FillSlider", 0, 1, kEnergy).With<AudioSource>();
  Slider& slider = *node.Bind(journey.EnergyFillSlider)->Get<Slider>();
  // Press, release and change are reported separately, and to other methods than those of the
  // throttle.
  slider.onPointerDown.Add(&journey, &CalculationScript::miniSliderPointerDown);
  slider.onPointerUp.Add(&journey, &CalculationScript::miniSliderPointerUp);
  slider.onValueChanged.Add(&journey, &CalculationScript::CheckEnergyTap);
  // The knob is the fill button, but its presses belong to the slider under it.
  Node(*slider.handle)
      .Named("FillKnob")
      .Size(kTouch)
      .Ground(kEnergyFinish.top, kEnergyFinish.bottom, kRound)
      .Setup<Plate>([](Plate& plate) { plate.lipHeight = 0; })
      .Edge(kEnergyFinish.lip, 8)
      .Holding({Icon("bolt", 68).Tint(kInk)})
      .With<Button>()
      .Setup<CanvasGroup>([](CanvasGroup& group) { group.catchesClicks = false; })
      .Setup<AudioSource>([](AudioSource& source) { source.clip = "EnergyFill"; })
      .Bind(journey.EnergyFillBtn);
  return Captioned("Slide to fill", Caption("BankNotice").Bind(journey.storageEnergyReminder), node)
      .Width(kFillWidth);
}

Node ThrottleControl(CalculationScript& journey) {
  // The ends of the range come from CalculationScript, so the slider offers exactly the limits
  // declared there.
  const Node node = HandleSlider("Throttle", CalculationScript::kLowestThrottle,
                                 CalculationScript::kHighestThrottle);
  Slider& slider = *node.Bind(journey.EnergyMultiplier)->Get<Slider>();
  slider.onPointerDown.Add(&journey, &CalculationScript::mainSliderPointerDown);
  slider.onPointerUp.Add(&journey, &CalculationScript::mainSliderPointerUp);
  slider.onValueChanged.Add(&journey, &CalculationScript::getMultiplyer);
  return Captioned("Throttle", Caption("TankNotice").Bind(journey.currentEnergyReminder), node);
}

/// A remark over the gauges, `down` units below the cab's top.
Node Remark(std::string name, std::string text, double down) {
  // The label has to be made first: it reads name, which is moved from in the next statement.
  const Node label = Text(name + "Text", std::move(text)).TextSize(40);
  return Node(std::move(name), {label})
      .Size(1240, 84)
      .Padding(30, 0)
      .Ground(kInk, kRound)
      .Edge(kCannot, 4)
      .Floating(0.5, 0, {0, down})
      .Hidden();
}

Node Passing(Node remark) {
  Clip clip = FadeAway(3);
  // Keeps a copy of the original fade inside the new function, since clip.apply itself is being
  // replaced and would otherwise call itself. At the end of the fade the remark is switched off,
  // so that switching it on again starts the clip afresh.
  clip.apply = [fade = clip.apply](Object& object, double t) {
    fade(object, t);
    if (t >= 1) object.SetActive(false);
  };
  return remark.Setup<Animator>([&](Animator& animator) { animator.OnActive(clip); });
}

}  // namespace

Node Cab(Object& manager) {
  CalculationScript& journey = *manager.Get<CalculationScript>();
  // The remarks at 216 and 310 can show together: each is 84 high, so the first ends at 300 and
  // leaves 10 units between them. The station's remark shares the place at 216 and is not wrapped
  // in Passing, so it does not fade by itself; its object and its text are bound separately
  // because the wording is empty here.
  return Column(
             {
                 Rivets(),
                 Destination(journey).Margin({24, 0, 24, 0}),
                 Gauges(journey),
                 Row({FillControl(journey), ThrottleControl(journey)}).Gap(56).Padding(16, 0),
                 Node().Height(8).Ground(kBrass, kBrassEdge, 0).Floating(0.5, 0),
                 Passing(Remark("RefillEnergyReminder",
                                "The throttle needs energy: slide the bolt to fill the tank", 216))
                     .Bind(journey.RefillEnergyReminder),
                 Passing(Remark("EmptyBankReminder",
                                "The bank is empty: contracts, chests and videos pay energy", 310))
                     .Bind(journey.EmptyBankReminder),
                 Remark("StationEnergyReminder", "", 216)
                     .Bind(journey.EnergyReminder)
                     .Bind(journey.EnergyReminderText),
             })
      .Named("Cab")
      .Height(kHeight)
      .Anchor(0.5, 1)
      .Margin({0, 0, 0, kMenuBarHeight})
      .Padding({32, 18, 32, 8})
      .Gap(8)
      .Ground(Color::Rgb(0x3A4852), Color::Rgb(0x1F272D), 0)
      .Blocking();
}

}  // namespace rv
