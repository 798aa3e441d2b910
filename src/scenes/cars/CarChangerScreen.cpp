#include "core/CarChanger.h"
#include "journey/SwipeManager.h"
#include "platform/base/Maths.h"
#include "scenes/Screens.h"
#include "scenes/cars/CarPieces.h"
#include "scenes/cars/Vehicle.h"
#include "ui/UIManager.h"

namespace rv {

using namespace theme;

namespace {

/// Rolls out at one side, and back in from the other with the next offer.
Clip RollPast(double direction) {
  constexpr double kSeconds = 0.42;
  constexpr double kOut = 0.12 / kSeconds;
  constexpr double kReach = 1100;
  return {kSeconds, [direction](Object& car, double t) {
            const double away = t < kOut ? t / kOut : EaseOut(InverseLerp(kOut, 1, t)) - 1;
            car.pose.offset.x = direction * kReach * away;
          }};
}

Node OfferedCar() {
  const Node good = Node("ProductItem", {Art("ProductItemImage").Size(124)})
                        .Size(176)
                        .Floating(1, 0, {110, -60})
                        .Ground(kPanel, kRound)
                        .Edge(kBrass, 5);
  return ParkedVehicle("AvailableCar", 780).Holding({good}).Setup<Animator>([](Animator& animator) {
    animator.OnTrigger("CarChangerRight", RollPast(1)).OnTrigger("CarChangerLeft", RollPast(-1));
  });
}

/// The offer lies in the order of a train: the locomotive ahead on the right, each next car
/// coupled on to the left of the one before. A finger that pulls the picture right brings in the
/// next car from the left, and the arrows page the same way.
Node Showroom(UIManager& ui) {
  const Node view = Siding(OfferedCar(), 45).Named("AvailableCarPanel").Clipped().Blocking();
  view->Add<SwipeManager>();
  return view.Holding({
      RoundButton("NextCarButton", "left")
          .Size(132)
          .OnClick(ui, &UIManager::AvailableCar_Next)
          .Floating(0, 0.55, {24, 0}),
      RoundButton("PreviousCarButton", "right")
          .Size(132)
          .OnClick(ui, &UIManager::AvailableCar_Previous)
          .Floating(1, 0.55, {-24, 0}),
  });
}

Node Purchase(UIManager& ui) {
  return Row({
      Summary("coin", "Price", Text("BuyAmount"), kBrass),
      GreenButton("ChangeCarButton", "Change", "swap")
          .Size(400, 150)
          .Sound("yenicash")
          .OnClick(ui, &UIManager::ChangeSelectedCar)
          .Bind(ui.CarChangerButButton),
  });
}

}  // namespace

Node CarChangerTile() {
  const Node frame = Node("SelectedBox").Floating(0, 0).Ground(kBrass.WithAlpha(0.14), 24);
  const Node tile = Column({
      frame.Edge(kBrass, 7),
      Heading("CarID").TextSize(46).Floating(0, 0, {20, 8}).Width(Fit()),
      ParkedVehicle("CarImage", 250),
      Text("CarProduct").TextFont(Font::Bold).TextSize(40),
  });
  Raised(tile, kSteelFinish).Height(Fill()).Gap(14).Justify(1).Padding({12, 0, 12, 24});
  CarChanger& changer = tile->Add<CarChanger>();
  return tile.With<Button>().OnClick(changer, &CarChanger::SelectCarToChange);
}

Node CarChangerScreen(Object& manager) {
  UIManager& ui = *manager.Get<UIManager>();
  return Screen("CarChangerPanel", "Change a car", [&ui] { ui.onClickCarChanger(); },
                {
                    Heading("", "Pick a car of your train").TextSize(46).Left(),
                    Grid(4, 290).Gap(18).Bind(ui.CarChangerListPanel),
                    Row({Heading("", "Turn it into").TextSize(46).Left(),
                         IconText("swipe", Caption("", "Swipe to browse"), kQuiet)}),
                    Showroom(ui),
                    Figure("CarName").TextSize(72),
                    Caption("ChangeAdvice"),
                    Purchase(ui),
                })
      .Bind(ui.CarChangerPanel);
}

}  // namespace rv
