/*
 * Draws falling rain and snow across its own area, with the number of particles set by the
 * weather. Nothing is stored for a drop or flake, as its place follows from its index and the
 * time.
 */
#include "platform/base/Maths.h"
#include "platform/drawing/Painter.h"
#include "platform/time/Time.h"
#include "scenes/Screens.h"
#include "scenes/world/Scenery.h"

namespace rv {
namespace {

using namespace scenery;

/// Rain and snow, which fall in front of the train but behind its labels.
class Precipitation : public Widget {
 public:
  void Draw(Painter& painter, const Rect& area) override {
    if (!drop_ || !flake_) return;
    const Weather weather = Camera::Main()->Owner().Get<WeatherEffects>()->Now();
    const double now = Time::SinceStart();
    // Rain of 0.7 gives 168 drops. Stronger rain adds higher indices and leaves the present drops
    // where they are.
    for (int i = 0; i < 240 * weather.rain; ++i) {
      const double near = 0.6 + 0.4 * Scatter(i, 0);
      const double fallen = now * 1900 * near;
      // Drifting 0.3 sideways for each unit fallen is a slant of about 17 degrees, which the drawn
      // angle matches. Change both together.
      const Vec2 at(Wrap(9000 * Scatter(i, 1) - fallen * 0.3, -40, area.w + 40),
                    Wrap(9000 * Scatter(i, 2) + fallen, -50, area.h + 50));
      painter.DrawSprite(*drop_, at, {near, near}, -17, kWhite.WithAlpha(0.8 * near));
    }
    for (int i = 0; i < 110 * weather.snow; ++i) {
      const double near = 0.3 + 0.45 * Scatter(i, 0);
      // One value serves as sideways shift and as angle, so a flake tilts as it swings.
      const double sway = 26 * std::sin(now * (0.6 + near) + i);
      const Vec2 at(Wrap(9000 * Scatter(i, 1) - Travelled() * 0.5 * near + sway, -30, area.w + 30),
                    Wrap(9000 * Scatter(i, 2) + now * 300 * near, -30, area.h + 30));
      painter.DrawSprite(*flake_, at, {near, near}, sway, kWhite.WithAlpha(0.9));
    }
  }

 private:
  const Picture* drop_ = LoadPicture("Images/World/Raindrop");
  const Picture* flake_ = LoadPicture("Images/World/Snowflake");
};

}  // namespace

Node WeatherOverlay(Object&) {
  return Node("Precipitation").Height(kBottom).Anchor(0, 0).With<Precipitation>().With<Veil>();
}

}  // namespace rv
