/*
 * Small helpers for the scenery: repeatable scatter, wrapping, distance travelled, and the timing
 * of night and lightning, worked out from the clock, the camera and WeatherControl without keeping
 * state of their own.
 */
#include "scenes/world/Scenery.h"

#include "platform/base/Maths.h"
#include "platform/time/Time.h"

namespace rv::scenery {

// Gives the same value for the same pair each time, from 0 up to but not including 1, so nothing
// has to be stored per particle.
double Scatter(int particle, int property) {
  auto bits = static_cast<std::uint32_t>(particle) * 0x9E3779B1 +
              static_cast<std::uint32_t>(property) * 0x85EBCA77;
  for (int round = 0; round < 2; ++round) bits = (bits ^ (bits >> 15)) * 0x2C1B3C6D + 1;
  return (bits >> 8) / double{1 << 24};
}

// Also works below the range: -10 between 0 and 360 gives 350. The range must not be empty, as its
// width is divided by.
double Wrap(double value, double low, double high) {
  return value - (high - low) * std::floor((value - low) / (high - low));
}

double Travelled() { return Camera::Main()->Owner().WorldPosition().x * kZoom; }

SkyLayer::SkyLayer(WeatherControl& day, Order depth, bool lit) : day_(&day) {
  order = depth;
  graded = lit;
}

double SkyLayer::Darkness() const {
  return InverseLerp<double>(0, 0.8, day_->SkyNightSprite->color.a);
}

// Fades in from 0.3 to 0.6 and out from 1.3 to 1.42 of TimeDuration, so 0.45 gives one half.
double NightLife(const WeatherControl& day) {
  if (day.currentDayTime != WeatherControl::WeatherMode::Night) return 0;
  return InverseLerp(0.3f, 0.6f, day.TimeDuration) * InverseLerp(1.42f, 1.3f, day.TimeDuration);
}

// Each 13 s period has one stroke, somewhere in its first half. If this period's is still to come,
// the one before counts; before the very first that is stroke -1, so the time returned is not
// negative.
std::pair<double, int> LastStroke() {
  constexpr double kPeriod = 13;
  const auto momentOf = [](int stroke) { return (stroke + 0.5 * Scatter(stroke, 0)) * kPeriod; };
  int stroke = Saturate(Time::SinceStart() / kPeriod);
  if (momentOf(stroke) > Time::SinceStart()) --stroke;
  return {Time::SinceStart() - momentOf(stroke), stroke};
}

}  // namespace rv::scenery
