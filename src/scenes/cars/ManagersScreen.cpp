/*
 * Builds the managers screen and the card that shows one manager. The screen's frame, totals and
 * footer are bound to UIManager fields, while the list in the middle starts empty and is bound as
 * ManagerListPanel. The card is a template registered by AddCarTemplates; its parts are not bound
 * here but carry names, so renaming one affects whoever looks it up.
 */
#include "scenes/Screens.h"
#include "scenes/cars/CarPieces.h"
#include "ui/UIManager.h"

namespace rv {

using namespace theme;

namespace {

Node Portrait() {
  const Node cover = Node("LockedPanel", {Icon("lock", 72).Tint(kText).Floating(1, 1, {-14, -14})})
                         .Ground(kInk.WithAlpha(0.62), 22);
  // The cover comes after the picture in the stack and so lies over it, yet lets it show through.
  // The picture stands on the foot of the frame, which leaves 270 - 256 = 14 units free above it.
  return Stack({Art("First").Size(256).Anchor(0.5, 1), cover})
      .Size(270)
      .Ground(Color::Rgb(0x4F7F86), Color::Rgb(0x2B464E), 22);
}

Node Standing() {
  const Node level =
      Row({Caption("", "Level").Width(Fit()), Heading("CurrentLevel").Left().Width(130)});
  // "LevelText" names the caption and the number as a pair, so hiding it hides both.
  return Row({level.Named("LevelText").Gap(14).Width(Fit()),
              Caption("MultiplierText", "Profit").Width(Fit()),
              Heading("CurrentMultiplier").TextColor(kBrass).Left()})
      .Gap(14)
      .Height(110)
      .Padding(24, 0)
      .Ground(kPanel, 22);
}

Node Training() {
  // "EnergyPrice" likewise takes in both the bolt and the figure.
  const Node price = IconText("bolt", Heading("EnergyConsumption").TextSize(48), kEnergy);
  return Column(
             {
                 Row({Art("Second").Size(184, 120), Spacer(), price.Named("EnergyPrice")}).Gap(0),
                 PlateButton("UnlockManagerButton", "", kEnergyFinish)
                     .Wrapped()
                     .With<EventSound>("PowerUp46"),
             })
      .Size(350, Fill())
      .Justify(1);
}

// The bonus can be reached through a UIManager field, but the energy figure has only its name.
Node Totals(UIManager& ui) {
  return Row({
      Summary("bolt", "Energy bank", Text("EnergyPool_Manager"), kEnergy),
      Summary("station", "Arrival bonus", Text("ManagerBonus").Bind(ui.ManagerPanelBonusText),
              kBrass),
  });
}

Node Footer(UIManager& ui) {
  // `ui` is itself a reference, so the capture refers to the UIManager and not to Footer's
  // parameter. The handler outlives this call and needs that component to live as long as the
  // button does.
  const auto openInventory = [&ui] {
    ui.ShowCharacterOnButtonClick("StaffDirector");
    ui.onClickInventoryPanel();
  };
  return Row({
      Summary("chart", "Staff value", Text("StaffValue").Bind(ui.ManagersPanel_StaffValueText),
              kText),
      BrassButton("InventoryButton", "Inventory", "bag").Size(400, 140).OnClick(openInventory),
  });
}

}  // namespace

Node ManagerCard() {
  const Node names =
      Column({Heading("ManagerNameText").TextSize(62).Left(), Caption("StoreNameText").Left()});
  // The height fits the portrait: 318 less a padding of 24 above and below leaves 270. The spacer
  // pushes the standing to the foot of the card, and the names stay at the top.
  return Row({Portrait(), Column({names.Gap(0), Spacer(), Standing()}).Gap(0).Height(Fill()),
              Training()})
      .Named("ManagerCard")
      .Height(318)
      .Padding(24)
      .Ground(kRaised, kCorner)
      .Edge(kEdge);
}

Node ManagersScreen(Object& manager) {
  UIManager& ui = *manager.Get<UIManager>();
  return Screen("ManagersPanel", "Managers", [&ui] { ui.onClickManager(); },
                {
                    Totals(ui),
                    AdviceLine("Each car brings its manager. Energy trains them to earn more.",
                               "Not enough energy"),
                    ScrollList("ManagerList", Column({}).Bind(ui.ManagerListPanel)),
                    Footer(ui),
                })
      .Bind(ui.ManagerPanel);
}

}  // namespace rv
