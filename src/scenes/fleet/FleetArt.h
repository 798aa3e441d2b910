#pragma once

#include <string>

#include "scenes/kit/Kit.h"

// What the fleet's screens have in common.
namespace rv {

/// A picture from the fleet's folder.
Node FleetArt(std::string name, const std::string& picture);
/// Rays that turn slowly, centred on their parent and larger than it.
Node Rays(double side, Color color);
/// Fades the button while the energy bank holds less than `price`. It stays pressable, so that a
/// press can still say what is lacking.
Node PricedInEnergy(Node button, double price);
/// Stars for `ScatterSparkles` to throw from the middle of their parent.
Node Sparkles(int count);
/// Poses the stars as they are at that moment (0 to 1) of a burst that reaches `radius` units.
void ScatterSparkles(Object& sparkles, double radius, double progress);

// The templates.
Object& FleetTrainCard();
Object& RewardChestPiece();
Object& RewardCard();
Object& InventoryTile();

}  // namespace rv
