/*
 * Holds the pictures and effects that the fleet's screens share, and registers their templates.
 * The star burst keeps no state: Sparkles makes the stars and ScatterSparkles works out their
 * poses from index, radius and progress, so a clip can call it with whatever moment it has
 * reached.
 */
#include "scenes/fleet/FleetArt.h"

#include "core/gamemanager.h"
#include "journey/CalculationScript.h"
#include "platform/base/Maths.h"
#include "scenes/Screens.h"

namespace rv {
namespace {

/// The bank fills and empties without any event, so the look follows it every frame.
class EnergyPrice : public Component {
 public:
  explicit EnergyPrice(double price) : price_(price) {}

  void OnFrame() override {
    const CalculationScript* journey = gamemanager::Calculations;
    // While there is no CalculationScript yet, the button counts as affordable.
    gamemanager::ShowAffordable(Owner(), !journey || journey->EnergyPoolStorage >= price_);
  }

 private:
  double price_;
};

}  // namespace

Node FleetArt(std::string name, const std::string& picture) {
  return Art(std::move(name), "Images/FleetPanel/" + picture);
}

Node Rays(double side, Color color) {
  // A whole turn per loop ends where it began, so the repeat shows no jump.
  const Clip turn{24, [](Object& rays, double t) { rays.pose.rotation = -360 * t; }, true};
  return FleetArt("", "Burst").Size(side).Floating(0.5, 0.5).Tint(color).With<TweenAnimation>(turn);
}

Node PricedInEnergy(Node button, double price) { return button.With<EnergyPrice>(price); }

Node Sparkles(int count) {
  const Node sparkles = Node().Floating(0.5, 0.5);
  for (int i = 0; i < count; ++i) {
    const Color color = i % 2 == 0 ? kWhite : theme::kBrassFinish.top;
    sparkles.Holding({FleetArt("", "Sparkle").Size(56 + i % 3 * 28).Tint(color)});
  }
  // At progress 1 the stars are fully faded, so they stay unseen until a burst poses them.
  ScatterSparkles(*sparkles, 0, 1);
  return sparkles;
}

void ScatterSparkles(Object& sparkles, double radius, double progress) {
  // Steps of the golden angle look scattered without drawing on the game's random numbers.
  constexpr double kGoldenAngle = 2.39996;
  for (int i = 0; i < sparkles.ChildCount(); ++i) {
    // Gives each star between 0.55 and 1 of the radius. Star 1 gets 0.55 + 0.45 * 7 / 9 = 0.9, and
    // ten stars in a row get ten different reaches.
    const double reach = radius * (0.55 + 0.45 * (i * 7 % 10) / 9) * EaseOut(progress);
    const Vec2 fall{0, 0.2 * radius * progress * progress};
    Pose& pose = sparkles.ChildAt(i).pose;
    pose.offset = Vec2(std::cos(i * kGoldenAngle), std::sin(i * kGoldenAngle)) * reach + fall;
    pose.rotation = 200 * progress;
    pose.scale = Vec2(1, 1) * (0.8 + 0.3 * std::sin(20 * progress + i));
    // The fade covers the last 0.4 of the burst, so at 0.8 the alpha is 0.5. Progress 0 is handled
    // apart, or the stars would show before the burst begins.
    pose.alpha = progress > 0 ? InverseLerp(1, 0.6, progress) : 0;
  }
}

void AddFleetTemplates(Resources& resources) {
  resources.AddTemplate("Prefabs/Fleet/FleetTrain", FleetTrainCard);
  resources.AddTemplate("Prefabs/Fleet/RewardChest", RewardChestPiece);
  resources.AddTemplate("Prefabs/Fleet/RewardCard", RewardCard);
  resources.AddTemplate("Prefabs/Fleet/InventoryTile", InventoryTile);
}

}  // namespace rv
