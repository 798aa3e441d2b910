#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace rv {

/// How much there is of each kind of weather, from 0 to 1.
struct Weather {
  float overcast = 0;
  float rain = 0;
  float snow = 0;
  float fog = 0;
  float thunder = 0;
};

struct WeatherProfile {
  std::string name;
  Weather weather;
};

/// Fades from one profile into the next. The sky, the rain and their sounds follow `Now`.
class WeatherEffects : public Component {
 public:
  static constexpr double kFadeSeconds = 10;

  void SetProfile(const WeatherProfile& profile);
  Weather Now() const;

 private:
  Weather from_;
  Weather to_;
  double changedAt_ = 0;
};

}  // namespace rv
