#pragma once

#include "scenes/kit/Kit.h"

// The templates that belong to a car, and what its screens have in common.
namespace rv {

class store;

/// The car in the train. `type` names its first picture: "Gold" is the locomotive.
Node CarPanel(const std::string& type);
/// The car's slider between money and goods, for the stocks screen.
Node CarStockRow(store& car);
Node ManagerCard();
Node UpgradeRow();
Node CarTypeTile();
Node CarChangerTile();

/// A dark plate with an icon, a caption and a figure, for the head of a screen.
Node Summary(std::string_view icon, std::string caption, Node figure, Color color);
/// A line of advice, which the screen's "WarningText" shares its place with.
Node AdviceLine(std::string advice, std::string warning);
/// A patch of daylight with a rail along its foot, on which `vehicle` stands.
Node Siding(Node vehicle, double railHeight);
/// A short row that stands for a car that is not bought yet.
Node MissingCar(std::string text);

}  // namespace rv
