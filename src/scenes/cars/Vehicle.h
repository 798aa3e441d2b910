#pragma once

#include "scenes/kit/Kit.h"

// The moving parts of the train's vehicles. They look at the image of a vehicle's body to see what
// it is, so they follow when a car changes its type.
namespace rv {

/// The size of a vehicle's picture. The rail is its lower edge, and the couplers meet its sides.
inline constexpr Vec2 kVehicleSize{520, 340};

/// How the train runs, for everything below its object to draw from.
class TrainMotion : public Component {
 public:
  /// From 0 at rest towards 1, and slow to follow a change.
  double pace = 0;
  /// How far the wheels have rolled, in the picture's units.
  double rolled = 0;
  /// The number of puffs so far, with its fraction.
  double puffs = 0;

 private:
  void OnFrame() override;
};

/// Draws in the units of a vehicle's picture, on an object of that picture's proportions.
class VehiclePart : public Widget {
 public:
  explicit VehiclePart(Ref<Image> body) : body_(body) {}

 protected:
  bool IsLocomotive() const;

  Ref<Image> body_;
};

/// The wheels and the locomotive's rod. Outside the train they stand still.
class Wheels : public VehiclePart {
 public:
  using VehiclePart::VehiclePart;
  void Draw(Painter& painter, const Rect& area) override;
};

class Smoke : public VehiclePart {
 public:
  using VehiclePart::VehiclePart;
  void Draw(Painter& painter, const Rect& area) override;
};

/// The locomotive's beam and cab window, as bright as the lanterns.
class Headlight : public VehiclePart {
 public:
  Headlight(Ref<Image> body, Ref<Image> lanterns) : VehiclePart(body), lanterns_(lanterns) {}
  void Draw(Painter& painter, const Rect& area) override;

 private:
  Ref<Image> lanterns_;
};

/// An image of that width for a vehicle's body, with the wheels that belong to it.
Node ParkedVehicle(std::string name, double width);

}  // namespace rv
