/*
 * Builds the node tree for the car upgrade list. UpgradesScreen makes the panel and leaves its
 * list column empty, reachable through a UIManager field, while UpgradeRow makes the row for a
 * single car. The screen's totals are bound to fields as they are built, but the texts of a row
 * carry just names, so a rename there can break whatever looks them up.
 */
#include "journey/CalculationScript.h"
#include "scenes/Screens.h"
#include "scenes/cars/CarPieces.h"
#include "scenes/cars/Vehicle.h"
#include "ui/UIManager.h"

namespace rv {

using namespace theme;

namespace {

// Five icons of 54 and four gaps of 6 come to 294, the width that Stars gives its view, so a
// change to either number has to reach there too.
Node FiveStars(std::string name, Color color) {
  const Node row = Row({}).Named(std::move(name)).Gap(6);
  for (int i = 0; i < 5; ++i) row.Holding({Icon("star", 54).Tint(color)});
  return row;
}

/// The stars that are earned cover those that are not.
Node Stars() {
  const Node viewport = Node("Viewport", {FiveStars("", kInk), FiveStars("StarsPanel", kBrass)});
  return Node("Scroll View", {Node("StarsView", {viewport})}).Size(294, 60);
}

Node Stat(std::string caption, Node figure) {
  return Column({Caption("", std::move(caption)), figure})
      .Gap(0)
      .Size(190, 140)
      .Justify(0.5)
      .Ground(kPanel, 22);
}

/// Dark, since the game colours its price green or brown.
Node UpgradeButton() {
  constexpr Finish kDark{Color::Rgb(0x1B2226), Color::Rgb(0x101417), Color::Rgb(0x07090A), kText};
  // The icon floats 24 in from the left and is 56 wide, so it ends at 80, and the left padding of
  // 84 keeps the caption clear of it.
  return PlateButton("UnlockUpgradeButton", "", kDark)
      .Edge(kBrassEdge, 4)
      .Height(140)
      .Wrapped()
      .Sound("yenicash")
      .Padding({84, 0, 16, 8})
      .Holding({Icon("upgrade", 56).Floating(0, 0.5, {24, -4})})
      .Setup<Button>([](Button& button) { button.dimsWhenUnusable = false; });
}

Node Totals(UIManager& ui, CalculationScript& journey) {
  return Row({
      Summary("coin", "To spend", Text("UpgradeBalance").Bind(journey._UpgradePanelBalanceText),
              kBrass),
      Summary("fleet", "Train value", Text("TrainValue").Bind(ui.StoreUpgrades_TrainValueText),
              kText),
  });
}

}  // namespace

Node UpgradeRow() {
  const Node controls = Row({
      Stat("Level", Heading("CurrentStoreLevel")),
      Stat("Profit", Heading("ExpectedUpgradeMultiplier").TextColor(kBrass)),
      UpgradeButton(),
  });
  const Node details =
      Column({Row({Heading("StoreNameText").TextSize(48).Left(), Stars()}), controls.Gap(16)});
  const Node bought = Row({Siding(ParkedVehicle("CarImage", 296), 18).Size(320, 224), details});
  return Card({bought.Named("InteractableItems"), MissingCar("")})
      .Named("ParentHolder")
      .Padding(24);
}

Node UpgradesScreen(Object& manager) {
  // The manager must already carry both UIManager and CalculationScript, because the labels are
  // bound to their fields during this call.
  UIManager& ui = *manager.Get<UIManager>();
  const Node rows = Column({}).Named("StoreUpgradesListPanel").Bind(ui.StoreUpgradesListPanel);
  return Screen("StoreUpgradePanel", "Upgrades", [&ui] { ui.onClickUpgrades(); },
                {
                    Totals(ui, *manager.Get<CalculationScript>()),
                    AdviceLine("Upgrades multiply a car's profit. Every fifth one is a big step.",
                               "Not enough money"),
                    ScrollList("UpgradeList", rows),
                })
      .Bind(ui.StoreUpgradePanel);
}

}  // namespace rv
