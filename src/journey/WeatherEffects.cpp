/*
 * Works out the weather on demand from two stored states and a start time, with no step per frame.
 */
#include "journey/WeatherEffects.h"

#include "platform/base/Maths.h"
#include "platform/time/Time.h"

namespace rv {

void WeatherEffects::SetProfile(const WeatherProfile& profile) {
  // Now() reads to_ and changedAt_, so it must run before they change; a fade interrupted after 4
  // seconds then continues from its 40 percent mix.
  from_ = Now();
  to_ = profile.weather;
  changedAt_ = Time::SinceStart();
}

Weather WeatherEffects::Now() const {
  const auto share = static_cast<float>((Time::SinceStart() - changedAt_) / kFadeSeconds);
  if (share >= 1) return to_;
  const auto mix = [&](float Weather::*part) { return Lerp(from_.*part, to_.*part, share); };
  return {mix(&Weather::overcast), mix(&Weather::rain), mix(&Weather::snow), mix(&Weather::fog),
          mix(&Weather::thunder)};
}

}  // namespace rv
