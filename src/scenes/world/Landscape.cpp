/*
 * Builds the land behind and around the track as strips that scroll at their own pace. Each strip
 * is a group of three equal tiles moved by a CustomParallex, and each tile dissolves when its
 * picture is changed from outside. Landscape hands the tiles of the land to the caller, but not
 * those of the rails.
 */
#include "journey/CustomParallex.h"
#include "platform/base/Maths.h"
#include "platform/drawing/Painter.h"
#include "platform/time/Time.h"
#include "scenes/world/Scenery.h"

namespace rv::scenery {
namespace {

struct Strip {
  const char* name;
  /// The canvas y of its top edge.
  double top;
  /// How fast it passes, where the track passes at 1.
  float pace;
  Order order;
};

// The slower a strip passes, the further off it looks: Peaks at 0.03 hardly move, while Ground at
// 1.1 outruns the track.
constexpr Strip kLand[] = {
    {"Peaks", 420, 0.03f, kFarLand},  {"Hills", 700, 0.1f, kFarLand},
    {"Trees", 900, 0.35f, kNearLand}, {"Verge", 970, 0.85f, kNearLand},
    {"Ground", 1470, 1.1f, kAir},
};
constexpr Strip kRails{"Track", 1400, 1, kTrack};

/// A tile that dissolves into its next picture, so that a new background set does not pop in.
class DissolvingTile : public SpriteRenderer {
 public:
  // The new picture fades in over the old one during the first half, and only then does the old
  // one fade out, so the land does not turn thin midway. After 0.4 s the new one is at 0.5 over a
  // full old one; after 1.2 s it is full and the old one is at 0.5.
  void Draw(Painter& painter, const Rect&) override {
    constexpr double kSeconds = 1.6;
    const double share = (Time::SinceStart() - changedAt_) / kSeconds;
    if (before_)
      painter.DrawSprite(*before_, {}, {1, 1}, 0, kWhite.WithAlpha(InverseLerp(1, 0.5, share)));
    if (shown_)
      painter.DrawSprite(*shown_, {}, {1, 1}, 0,
                         kWhite.WithAlpha(before_ ? InverseLerp(0, 0.5, share) : 1));
  }

 private:
  // Takes the first picture as already shown, so it does not count as a change.
  void OnStarted() override { shown_ = picture; }

  void OnFrame() override {
    if (picture == shown_) return;
    // In the first second of a scene there is no old picture to keep, so a set chosen at the start
    // appears at once and in full.
    before_ = Time::SinceSceneStart() > 1 ? shown_ : nullptr;
    shown_ = picture;
    changedAt_ = Time::SinceStart();
  }

  const Picture* shown_ = nullptr;
  const Picture* before_ = nullptr;
  double changedAt_ = 0;
};

// Without a picture the strip is laid out as if its tiles were as large as the canvas.
Node Tiles(const Strip& strip, const std::string& folder) {
  const Picture* picture = LoadPicture(folder + strip.name);
  const Vec2 size = picture ? picture->size : kCanvas.Size();
  const Node group =
      Node(std::string(strip.name) + "Strip").Setup<CustomParallex>([&](CustomParallex& parallax) {
        parallax.backgroundSize = static_cast<float>(size.x / kZoom);
        // The share of the camera's movement that the strip follows: 0.97 for Peaks, 0 for the
        // track, which stands still in the world, and about -0.1 for Ground.
        parallax.parallexSpeed = 1 - strip.pace;
        // A tile narrower than the view has to be wrapped that much sooner.
        parallax.viewZone += static_cast<float>(std::max(0.0, kCanvas.w - size.x) / 2 / kZoom);
      });
  // One tile at the focus and one on either side, edge to edge.
  for (const int place : {-1, 0, 1}) {
    const Node tile = Node(strip.name).Setup<DissolvingTile>([&](SpriteRenderer& sprite) {
      sprite.picture = picture;
      sprite.order = strip.order;
    });
    tile->position = FromCamera({kFocus.x + place * size.x, strip.top + size.y / 2});
    group.Holding({tile});
  }
  return group;
}

}  // namespace

Node Landscape(std::vector<Ref<SpriteRenderer>>& layers) {
  const Node landscape("Landscape");
  for (const Strip& strip : kLand)
    landscape.Holding({Tiles(strip, "Images/Parallax/sets/Forest/")});
  // Collected before the rails are added, so a new background set leaves the track alone.
  layers = landscape->GetAllInChildren<SpriteRenderer>();
  return landscape.Holding({Tiles(kRails, "Images/World/")});
}

}  // namespace rv::scenery
