/*
 * Supplies the small pieces that the car screens share, and registers the templates for everything
 * built per car. The pieces take ready-made nodes or plain text and return a node that the caller
 * can still name, size or bind. The templates pair a resource path with a function that calls the
 * matching builder, so the path strings must stay as they are for lookups to succeed.
 */
#include "scenes/cars/CarPieces.h"

#include "journey/FadeOut.h"
#include "scenes/Screens.h"

namespace rv {

using namespace theme;

// The figure's font, size and colour are set here, so a caller passes a bare Text that has only
// its name and binding.
Node Summary(std::string_view icon, std::string caption, Node figure, Color color) {
  const Node texts = Column({Caption("", std::move(caption)).Left(),
                             figure.TextFont(Font::Title).TextSize(54).TextColor(color).Left()});
  return Row({Icon(icon, 84).Tint(color), texts.Gap(0)})
      .Height(160)
      .Padding(28, 0)
      .Ground(kInk, kCorner);
}

Node AdviceLine(std::string advice, std::string warning) {
  // The fade is tied to the "Fade" trigger and is not started here, so that name must match the
  // one that is fired.
  const Node alarm =
      Alert("WarningText", std::move(warning))
          .With<FadeOut>()
          .Setup<Animator>([](Animator& animator) { animator.OnTrigger("Fade", FadeAway(2.5)); });
  return Column({Caption("", std::move(advice)).Wrapped(), alarm}).Gap(8);
}

// All heights follow from `railHeight`. With 45, the rail is 15 high along the top of a track 45
// high, the hills and the vehicle begin 45 above the foot, and the sky reaches down to 15, behind
// the track, so that no gap shows between them.
Node Siding(Node vehicle, double railHeight) {
  const Node rail = Node().Height(railHeight / 3).Anchor(0.5, 0).Ground(Color::Rgb(0xC3CCD0));
  const Node track = Stack({rail}).Height(railHeight).Anchor(0.5, 1).Ground(Color::Rgb(0x5B554D));
  const Node sky = Node().Ground(Color::Rgb(0x5E93B3), Color::Rgb(0xCFD3B4), 20);
  const Node hills = Art("", "Images/Parallax/sets/Forest/Hills")
                         .Height(Fit())
                         .Anchor(0.5, 1)
                         .Tint(kWhite.WithAlpha(0.7));
  return Stack({sky.Margin({0, 0, 0, railHeight / 3}), hills.Margin({0, 0, 0, railHeight}), track,
                vehicle.Anchor(0.5, 1).Margin({0, 0, 0, railHeight})});
}

Node MissingCar(std::string text) {
  const Node shape = Art("", "SelectedCarImages/BuyButtonLocked").Size(170, 110).Tint(kEdge);
  return Row({shape, Caption("Reason", std::move(text)).TextSize(40).Left(),
              Icon("lock").Tint(kEdge)})
      .Named("NoCarText")
      .Gap(36)
      .Padding(16, 0);
}

void AddCarTemplates(Resources& resources) {
  for (const std::string type :
       {"Gold", "Steel", "Wood", "Coal", "Oil", "Water", "Cotton", "Sandstone"}) {
    // `type` is captured by value, because the loop's string is gone after its round. "Gold"
    // registers "Prefabs/StorePrefab_Gold", which builds CarPanel("Gold").
    resources.AddTemplate("Prefabs/StorePrefab_" + type,
                          [type]() -> Object& { return *CarPanel(type); });
  }
  // The path without a type gives a steel car.
  resources.AddTemplate("Prefabs/StorePrefab", []() -> Object& { return *CarPanel("Steel"); });
  resources.AddTemplate("Prefabs/ManagerPrefab", []() -> Object& { return *ManagerCard(); });
  resources.AddTemplate("Prefabs/ParentHolder", []() -> Object& { return *UpgradeRow(); });
  resources.AddTemplate("Prefabs/CarSelector/CarTile", []() -> Object& { return *CarTypeTile(); });
  resources.AddTemplate("Prefabs/CarChanger", []() -> Object& { return *CarChangerTile(); });
}

}  // namespace rv
