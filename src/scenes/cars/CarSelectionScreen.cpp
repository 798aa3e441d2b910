/*
 * Builds the screen on which the player picks what a new car carries, and the tile that stands for
 * one choice. The two are made apart: the tile is a template registered by AddCarTemplates, and
 * the screen's grid starts empty. Nothing here binds the tile's texts and pictures to fields, so
 * their names are the handle to them.
 */
#include "core/Car.h"
#include "core/LoadGameData.h"
#include "scenes/Screens.h"
#include "scenes/cars/CarPieces.h"
#include "scenes/cars/Vehicle.h"
#include "ui/UIManager.h"

namespace rv {

using namespace theme;

Node CarTypeTile() {
  const Node texts = Column(
      {Heading("CarName").TextSize(48).Left(), Caption("UnitPrice").TextColor(kBrass).Left()});
  const Node tile = Column({
      Siding(ParkedVehicle("CarImage", 390), 21),
      Row({Art("FinalProductImage").Size(104), texts.Gap(0), Icon("plus", 60).Tint(kCanDo)}),
  });
  return Raised(tile, kSteelFinish)
      .Named("CarTile")
      .Height(Fill())
      .Gap(12)
      .Padding({18, 18, 18, 22})
      .With<Button>()
      .Sound("yenicash")
      .With<Car>();
}

Node CarSelectionScreen(Object& manager) {
  UIManager& ui = *manager.Get<UIManager>();
  // Two fields share the name CarSelectorPanel: the one in LoadGameData gets this grid, the one in
  // UIManager gets the whole screen.
  const Node tiles = Grid(2, 420).Bind(manager.Get<LoadGameData>()->CarSelectorPanel);
  return Screen("CarSelectorPanel", "New car", [&ui] { ui.onClickCarSelection(); },
                {
                    Caption("", "Choose what it carries. Every type earns the same money."),
                    ScrollList("CarTypes", tiles),
                })
      .Bind(ui.CarSelectorPanel);
}

}  // namespace rv
