/*
 * Draws the sky of the moving world: backdrops, sun, moon, stars, clouds, lightning, fog,
 * fireflies and wind streaks. Sky builds one node from these layers and Wind builds another, both
 * laid out around the camera. The layers keep no moving state: at each Draw they work out
 * positions from the clock, the distance travelled and Scatter, and strengths from the weather and
 * the darkness. The order given to a layer decides what it covers, so the two hazes can lie
 * between the strips of land.
 */
#include <array>

#include "platform/base/Maths.h"
#include "platform/drawing/Painter.h"
#include "platform/time/Time.h"
#include "scenes/world/Scenery.h"

namespace rv::scenery {
namespace {

// Falls back to a static blank picture when loading gives null, so the reference members below can
// bind without a check.
const Picture& WorldPicture(const std::string& name) {
  static const Picture kNone{"", "", {1, 1}};
  const Picture* picture = LoadPicture("Images/World/" + name);
  return picture ? *picture : kNone;
}

class SunAndMoon : public SkyLayer {
 public:
  explicit SunAndMoon(WeatherControl& day) : SkyLayer(day, kSkyLights, false) {}

  void Draw(Painter& painter, const Rect&) override {
    const double clear = 1 - Now().overcast;
    const double night = Darkness();
    const double twinkle = 0.88 + 0.12 * std::sin(Time::SinceStart() * 1.7);
    // Squaring the darkness brings the stars out later than the moon: at 0.5 they have a strength
    // of 0.25 and the moon 0.5, before cloud and twinkle.
    painter.DrawSprite(stars_, {720, 560}, {1, 1}, 0,
                       kWhite.WithAlpha(night * night * clear * twinkle));
    // y grows downwards, so the moon climbs from 860 to 450 as the dark comes.
    painter.DrawSprite(moon_, {480, Lerp(860.0, 450.0, night)}, {1, 1}, 0,
                       kWhite.WithAlpha(night * clear));
    const double height = SunHeight();
    // The sun is white at 500, half way to orange at 675 and fully orange at 850.
    const Color glow = Lerp(kWhite, Color::Rgb(0xFFB070), InverseLerp(500, 850, height));
    painter.DrawSprite(sun_, {930, height}, {1, 1}, 0, glow.WithAlpha(clear * (1 - night)));
  }

 private:
  // Blends between the heights at the start of this phase and of the next. In phase 1, half way
  // through, that is (660 + 440) / 2 = 550. The fifth entry repeats the first, so phase 3 can read
  // its successor and the cycle closes without a jump.
  double SunHeight() const {
    // Where it stands as each phase begins; the hills hide it below 980.
    constexpr std::array kHeights{1100.0, 660.0, 440.0, 700.0, 1100.0};
    const std::size_t phase = static_cast<std::size_t>(day_->currentDayTime) % 4;
    return Lerp(kHeights[phase], kHeights[phase + 1], day_->TimeDuration);
  }

  const Picture& sun_ = WorldPicture("Sun");
  const Picture& moon_ = WorldPicture("Moon");
  const Picture& stars_ = WorldPicture("Stars");
};

class Clouds : public SkyLayer {
 public:
  explicit Clouds(WeatherControl& day) : SkyLayer(day, kClouds, true) {}

  // Paints from the back to the front: veil, fair clouds, birds, lightning, heavy clouds. Moving
  // the lightning to the end would put the bolt in front of the storm clouds.
  void Draw(Painter& painter, const Rect&) override {
    const Weather weather = Now();
    const Color grey = Lerp(Color::Rgb(0xA9B6C0), Color::Rgb(0x4D5866),
                            std::max(weather.rain * 0.7f, weather.thunder));
    const Color veil = Lerp(grey, Color::Rgb(0x232C3A), Darkness());
    painter.Fill({0, 0, kCanvas.w, 1400}, veil.WithAlpha(0.92 * weather.overcast),
                 veil.WithAlpha(0.6 * weather.overcast));
    for (int i = 0; i < 6; ++i) {
      // The strength stays above zero even in full darkness under a closed sky: 0.9 - 0.55 - 0.3 =
      // 0.05.
      painter.DrawSprite(*fair_[i % 4], {Drift(i, 6, 7), 300 + 300 * Scatter(i, 1)}, {1, 1}, 0,
                         kWhite.WithAlpha(0.9 - 0.55 * Darkness() - 0.3 * weather.overcast));
    }
    const double birds = (1 - Darkness()) * (1 - weather.overcast);
    // With the train at rest, one round of this belt takes 5200 / 22, or about 236 seconds. The
    // negative width mirrors the picture, and the changing height beats the wings.
    painter.DrawSprite(
        birds_, {Wrap(-Travelled() * 0.02 - Time::SinceStart() * 22, -200, 5000), 520},
        {-0.6, 0.6 + 0.08 * std::sin(Time::SinceStart() * 7)}, 0, kWhite.WithAlpha(birds * 0.8));
    DrawLightning(painter, weather);
    // The heavy clouds come down from above the view as they gather.
    for (int i = 0; i < 6; ++i) {
      // Without overcast the clouds hang between 50 and 200, at full overcast between 270 and 420.
      // They are already opaque at an overcast of 0.625.
      const double y = 270 + 150 * Scatter(i, 2) - 220 * (1 - weather.overcast);
      // Two pictures and three tints give the six clouds six different looks.
      painter.DrawSprite(*heavy_[i % 2], {Drift(i, 6, 16), y}, {1, 1}, 0,
                         Lerp(kWhite, grey, 0.45 + 0.1 * (i % 3))
                             .WithAlpha(std::min(1.0f, weather.overcast * 1.6f)));
    }
  }

 private:
  /// The x of one of `count` clouds that share a belt.
  static double Drift(int cloud, int count, double speed) {
    // Six clouds start about 433 units apart on a belt of 2600. Each has its own pace, up to a
    // quarter faster than the base speed, so the gaps keep changing.
    const double moved = Time::SinceStart() * speed + Travelled() * 0.012;
    return Wrap(2600.0 * cloud / count - moved * (1 + 0.25 * Scatter(cloud, 3)), -580, 2020);
  }

  void DrawLightning(Painter& painter, const Weather& weather) const {
    // The flash fades within half a second: 0.25 seconds after a stroke in full thunder it is 0.5.
    // The stroke's number picks the place of the bolt, which therefore stands still until the next
    // stroke.
    const auto [since, stroke] = LastStroke();
    const double flash = weather.thunder * InverseLerp(0.5, 0, since);
    // A flash must not be dimmed by the light of the hour. The old light is put back below because
    // the heavy clouds are still to be drawn with it.
    const Color light = std::exchange(painter.state.light, kWhite);
    painter.Fill({0, 0, kCanvas.w, 1400}, kWhite.WithAlpha(0.3 * flash),
                 kWhite.WithAlpha(0.1 * flash));
    painter.DrawSprite(bolt_, {300 + 800 * Scatter(stroke, 1), 720}, {1, 1}, 0,
                       kWhite.WithAlpha(flash));
    painter.state.light = light;
  }

  std::array<const Picture*, 4> fair_{&WorldPicture("Cloud1"), &WorldPicture("Cloud2"),
                                      &WorldPicture("Cloud3"), &WorldPicture("Cloud4")};
  std::array<const Picture*, 2> heavy_{&WorldPicture("StormCloud1"), &WorldPicture("StormCloud2")};
  const Picture& birds_ = WorldPicture("Birds");
  const Picture& bolt_ = WorldPicture("Lightning");
};

/// Fog, and the gloom that a heavy sky casts on the land.
class Haze : public SkyLayer {
 public:
  Haze(WeatherControl& day, Order depth, double height, double share)
      : SkyLayer(day, depth, true), height_(height), share_(share) {}

  void Draw(Painter& painter, const Rect&) override {
    const Weather weather = Now();
    const Color gloom =
        Color::Rgb(0x2B3642).WithAlpha(0.2 * weather.rain + 0.05 * weather.overcast);
    // Both hazes cast this gloom, so the far land is darkened twice and the near land once.
    painter.Fill({0, 0, kCanvas.w, kBottom}, gloom, gloom);
    const double width = fog_.size.x;
    // The second copy is one picture width to the right of the first. As x stays within half a
    // width of zero, the pair covers everything from 0 to that width, provided the picture is at
    // least as wide as the canvas.
    const double x = Wrap(-Travelled() * share_ - Time::SinceStart() * 14, -width / 2, width / 2);
    for (const double centre : {x, x + width}) {
      painter.DrawSprite(fog_, {centre, height_}, {1, 1.5}, 0,
                         kWhite.WithAlpha(weather.fog * (1 - share_)));
    }
  }

 private:
  const Picture& fog_ = WorldPicture("Fog");
  double height_;
  // The part of the train's travel that moves the fog. It also thins it: 0.05 leaves 0.95 of the
  // strength, 0.4 leaves 0.6.
  double share_;
};

class Fireflies : public SkyLayer {
 public:
  explicit Fireflies(WeatherControl& day) : SkyLayer(day, kAir, false) {}

  void Draw(Painter& painter, const Rect&) override {
    const double life = NightLife(*day_) * (1 - Now().overcast);
    // With no life the loop ends before its first step, so days cost next to nothing.
    for (int i = 0; life > 0 && i < 22; ++i) {
      // Each insect gets a tempo between 0.5 and 1.5 and a head start of its own, or they would
      // all sway and blink together.
      const double t = Time::SinceStart() * (0.5 + Scatter(i, 0)) + i;
      const Vec2 at(Wrap(3000 * Scatter(i, 1) - Travelled() * 0.4 + 40 * std::sin(t), -40, 1480),
                    930 + 380 * Scatter(i, 2) + 26 * std::cos(1.3 * t));
      painter.DrawSprite(glow_, at, {0.5, 0.5}, 0,
                         Color::Rgb(0xE8FF8A).WithAlpha(life * std::sin(2 * t)));
    }
  }

 private:
  const Picture& glow_ = WorldPicture("Firefly");
};

class WindStreaks : public SkyLayer {
 public:
  explicit WindStreaks(WeatherControl& day) : SkyLayer(day, kAir, true) {}

  void Draw(Painter& painter, const Rect&) override {
    constexpr double kBelt = 7000;
    for (int i = 0; i < 4; ++i) {
      const double x = kBelt * i / 4 - Travelled() * 1.3;
      // The lap uses the same lower end, -300, as the Wrap below, so a streak changes height just
      // as it jumps to the far end of the belt. For the first streak, 300 units of travel give x =
      // -390: lap -1, drawn at 6610.
      const int lap = Saturate(std::floor((x + 300) / kBelt));
      painter.DrawSprite(streak_, {Wrap(x, -300, kBelt - 300), 620 + 520 * Scatter(lap, i)},
                         {-1, 1}, 0, kWhite.WithAlpha(0.3));
    }
  }

 private:
  const Picture& streak_ = WorldPicture("WindStreak");
};

template <class Layer, class... Arguments>
Node OnCamera(std::string name, Arguments&&... arguments) {
  const Node node = Node(std::move(name)).With<Layer>(std::forward<Arguments>(arguments)...);
  // This is (-12, -23.33) in world units, the canvas's top left corner, which lets Draw work in
  // canvas coordinates.
  node->position = FromCamera({0, 0});
  return node;
}

Node Backdrop(const std::string& name, bool lit) {
  const Node node = Node(name).Setup<SpriteRenderer>([&](SpriteRenderer& sprite) {
    sprite.picture = &WorldPicture(name);
    sprite.order = kSky;
    // Only the day sky is made with this on; the dawn and night pictures keep their own colours.
    sprite.graded = lit;
  });
  node->position = FromCamera({720, 700});
  return node;
}

}  // namespace

Node Sky(WeatherControl& day) {
  return Node("Sky", {
                         Backdrop("SkyDay", true),
                         Backdrop("SkyDawn", false).Bind(day.SkyDawnSprite),
                         Backdrop("SkyNight", false).Bind(day.SkyNightSprite),
                         OnCamera<SunAndMoon>("SunAndMoon", day),
                         OnCamera<Clouds>("Clouds", day),
                         OnCamera<Haze>("FarHaze", day, kFog, 820, 0.05),
                         OnCamera<Haze>("NearHaze", day, kStation, 1130, 0.4),
                         OnCamera<Fireflies>("Fireflies", day).Bind(day.NightSoundImage),
                     });
}

Node Wind(WeatherControl& day) { return OnCamera<WindStreaks>("Wind", day).Tagged("Wind"); }

}  // namespace rv::scenery
