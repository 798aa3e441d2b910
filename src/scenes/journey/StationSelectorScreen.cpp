/*
 * Builds the screen on which a destination is browsed and chosen. The arrow buttons call
 * CalculationScript, which holds the browsed index in TrainIndex, and RoutePreview, a component on
 * the screen's body, checks that index each frame and redraws when it differs from the one last
 * shown. The builders below create the widgets and bind them into RoutePreview's references, so
 * the component has to be added to the body before they run, and all of them have to be bound
 * before its first Show.
 */
#include "fleet/FleetManager.h"
#include "journey/CalculationScript.h"
#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"
#include "scenes/Screens.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/UsableWhile.h"
#include "ui/TutorialManager.h"
#include "ui/UIManager.h"

namespace rv {

using namespace theme;

namespace {

// Sets both how many stops RouteLine creates and how many Show colours, so the two loops stay in
// step.
constexpr int kRoutes = 12;

/// Follows the browsed city with its picture, its bonus and its place among the routes.
class RoutePreview : public Component {
 public:
  Ref<CalculationScript> journey;
  Ref<Image> station;
  Ref<Label> origin;
  Ref<Label> bonus;
  // In route order, one for each route: Show takes a stop's position here as its route index.
  std::vector<Ref<Plate>> stops;

 private:
  // Redraws even when the index is unchanged, because the text also names CurrentStation, which
  // OnFrame does not watch.
  void OnEnabled() override { Show(); }
  void OnFrame() override {
    if (journey->TrainIndex != shownIndex_) Show();
  }

  void Show() {
    shownIndex_ = std::min(journey->TrainIndex, kRoutes - 1);
    station->Load("Stations/" + journey->StationNames.at(shownIndex_));
    // The picture is loaded first, so the fade brings in the new city. Postcard puts the Animator
    // on the same object and registers this trigger name; the two strings must match.
    station->Owner().Get<Animator>()->SetTrigger("Change");
    // The index counts from 0 and the text from 1, so index 0 reads "Route 1 of 12".
    origin->text =
        Format("Route {} of {} from {}", shownIndex_ + 1, kRoutes, journey->CurrentStation);
    const double factor = journey->RewardStationBonuses.at(shownIndex_) *
                          FleetManager::fleetRewardCardBonusNameList.at("Station Reward Bonus");
    // Rounds to two decimals: a factor of 1.356 becomes 135.6, then 136, then 1.36.
    bonus->text = "Arrival bonus: X " + FormatGeneral(std::round(factor * 100) / 100);
    for (int i = 0; i < kRoutes; ++i) {
      // With index 3, stops 0 to 2 are brass, stop 3 has the text colour and stops 4 to 11 are
      // plain.
      stops[i]->SetColor(i == shownIndex_ ? kText : i < shownIndex_ ? kBrass : kRaised);
      // Writes the scale of every stop, so that the one shown before shrinks back to 1.
      stops[i]->Owner().pose.scale = Vec2(1, 1) * (i == shownIndex_ ? 1.5 : 1);
    }
  }

  int shownIndex_ = 0;
};

Clip FadeIn() {
  return {0.25, [](Object& object, double t) { object.pose.alpha = EaseOut(t); }};
}

Node Postcard(RoutePreview& preview) {
  const Node station = Art("StationPicture")
                           .Size(1640, 820)
                           .Floating(0.5, 1, {90, -96})
                           .Setup<Animator>([](Animator& it) { it.OnTrigger("Change", FadeIn()); });
  // The two tracks are 960 wide and the second starts at 960, so together they make one line of
  // 1920. The last child has a clear ground only because Edge needs a plate to draw on.
  return Stack({
                   Node().Ground(Color::Rgb(0x5C93B8), Color::Rgb(0xE8D9B0), 0),
                   Art("", "Images/World/Cloud1").Size(330, 135).Floating(0, 0, {70, 90}),
                   Art("", "Images/World/Cloud2").Size(240, 98).Floating(1, 0, {-60, 50}),
                   Art("", "Images/Parallax/sets/Forest/Hills")
                       .Size(1920, 620)
                       .Floating(0.5, 1, {0, 40}),
                   station.Bind(preview.station),
                   Node().Height(40).Ground(Color::Rgb(0x35523A)).Floating(0.5, 1),
                   Art("", "Images/World/Track").Size(960, 80).Floating(0, 1, {0, -16}),
                   Art("", "Images/World/Track").Size(960, 80).Floating(0, 1, {960, -16}),
                   Node().Ground(kClear).Edge(kBrassEdge, 6).Floating(0.5, 0.5),
               })
      .Clipped();
}

Node RouteLine(RoutePreview& preview) {
  const Node stops = Row({}).Gap(0).Height(Fill());
  for (int i = 0; i < kRoutes; ++i) {
    const Node stop = Node().Size(32).Ground(kRaised, kRound).Edge(kBrassEdge, 4);
    // Bind fills the new element at once, before the next emplace_back can move the vector's
    // storage. The Stack around each stop takes an equal share of the row and keeps the stop at
    // its own size of 32.
    stops.Holding({Stack({stop.Bind(preview.stops.emplace_back())})});
  }
  return Stack({Node().Height(8).Margin({54, 0, 54, 0}).Ground(kBrassEdge), stops}).Height(56);
}

Node Fact(std::string_view icon, Node text) {
  // Styles the caller's own object, so a binding or colour given to it earlier stays. Fitting the
  // width keeps the text beside its icon while the pair is centred.
  return Row({Icon(icon, 68), text.TextFont(Font::Bold).TextSize(50).Width(Fit())})
      .Justify(0.5)
      .Height(130)
      .Ground(kInk, kCorner);
}

// Appends to the tutorial's list on each call. The braced list in the screen runs left to right,
// so the previous arrow is added before the next one.
Node Arrow(std::string name, std::string_view icon, TutorialManager& tutorial) {
  return RoundButton(std::move(name), icon)
      .Size(150)
      .Bind(tutorial.StationSelectorArrows.emplace_back());
}

}  // namespace

Node StationSelectorScreen(Object& manager) {
  CalculationScript& journey = *manager.Get<CalculationScript>();
  TutorialManager& tutorial = *manager.Get<TutorialManager>();
  UIManager& ui = *manager.Get<UIManager>();
  const Node body = Column({}).Height(Fill());
  RoutePreview& preview = body->Add<RoutePreview>();
  preview.journey = &journey;
  const auto depart = [&journey, &ui] {
    journey.SelectStation();
    ui.onShowMain();
  };

  // The arrows stop at the ends of the list: at index 0 the left one is unusable, and with 12
  // names the right one is unusable at index 11, as 11 + 1 is not below 12.
  body.Holding({
      Postcard(preview),
      Row({
          Arrow("PreviousStationButton", "left", tutorial)
              .OnClick(journey, &CalculationScript::CheckPreviousStation)
              .With<UsableWhile>([&journey] { return journey.TrainIndex > 0; }),
          Column({Figure("StationNameText").Bind(journey.StationNamesText),
                  Caption("RouteText").Bind(preview.origin)})
              .Gap(0),
          Arrow("NextStationButton", "right", tutorial)
              .OnClick(journey, &CalculationScript::CheckNextStation)
              .With<UsableWhile>(
                  [&journey] { return journey.TrainIndex + 1 < std::ssize(journey.StationNames); }),
      }),
      RouteLine(preview),
      Row({Fact("clock", Text("DurationText").Bind(journey.SellerPanelDurationText)),
           Fact("route", Text("DistanceText").Bind(journey.SellerPanelDistanceText))}),
      Fact("star", Text("ArrivalBonusText").TextColor(kBrass).Bind(preview.bonus)),
      Caption("", "Near cities pay the best bonus. Long trips keep earning while you are away."),
      GreenButton("DepartButton", "Depart", "depart").Height(160).TextSize(60).OnClick(depart),
  });
  return Screen("StationSelectorPanel", "Destination", [&ui] { ui.onClickStationSelector(); },
                {body})
      .Bind(ui.StationSelectorPanel);
}

}  // namespace rv
