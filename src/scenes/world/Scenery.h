#pragma once

#include "journey/WeatherControl.h"
#include "platform/drawing/World.h"
#include "scenes/kit/Node.h"

// What the files of the world share. The camera's position is seen in the middle of the rail.
namespace rv::scenery {

/// Layout units to a world unit.
inline constexpr double kZoom = 60;
inline constexpr Vec2 kFocus{720, 1400};
/// The world shows down to the cab.
inline constexpr double kBottom = 1620;

/// From the back to the front.
enum Order { kSky, kSkyLights, kClouds, kFarLand, kFog, kNearLand, kStation, kTrack, kAir };

/// The position, from the camera, of what is seen at that point of the canvas.
constexpr Vec2 FromCamera(Vec2 canvasPoint) { return (canvasPoint - kFocus) * (1 / kZoom); }

/// A share from 0 to 1 that looks random and is always the same for its arguments. Particles are
/// placed by it and by the time, so that they cost nothing while nothing is drawn.
double Scatter(int particle, int property);
/// `value` brought into the span from `low` to `high`, as on a belt.
double Wrap(double value, double low, double high);
/// How far the camera has come, in layout units.
double Travelled();

/// Scenery that draws itself from the time of day and the weather, in canvas coordinates. Its
/// object sits on the camera.
class SkyLayer : public SpriteRenderer {
 public:
  SkyLayer(WeatherControl& day, Order depth, bool lit);

 protected:
  Weather Now() const { return day_->WeatherSetter->Now(); }
  /// From 0 by day to 1 in the dark.
  double Darkness() const;

  Ref<WeatherControl> day_;
};

/// The skies, their lights, the clouds and the fog; they travel with the camera.
Node Sky(WeatherControl& day);
/// The parallax strips. `layers` gets the tiles whose pictures change with the background set.
Node Landscape(std::vector<Ref<SpriteRenderer>>& layers);
/// Streaks of air that show the speed, tagged "Wind".
Node Wind(WeatherControl& day);
/// The music, and the sounds of the rolling train and of the weather.
Node Soundscape(WeatherControl& day);
/// From 0 to 1, how lively the night's insects are.
double NightLife(const WeatherControl& day);
/// Seconds since the last stroke of a storm, and that stroke's number.
std::pair<double, int> LastStroke();

}  // namespace rv::scenery
