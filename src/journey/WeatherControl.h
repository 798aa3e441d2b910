#pragma once

#include <string>
#include <vector>

#include "core/Declarations.h"
#include "journey/WeatherEffects.h"

namespace rv {

class Camera;
class Plate;

/// Runs the day cycle, and picks new weather every three minutes. It grades the camera that is on
/// its own object.
class WeatherControl : public Component {
 public:
  enum class WeatherMode { Dawn, DayP2, Dusk, Night, DefaultDay };

  static WeatherMode SelectRandomWeather(int draw);
  void ChangeWeather();
  /// Starts the fades of both skies over.
  void ChangeDayNights();

  // Each progress starts at 0 with the phase, and grows past 1 while the phase is held.
  float TimeDuration = 0;
  float TransitionDuration = 60;
  float skyDawnTimeDuration = 0;
  float SkyDawnTransitionDuration = 60;
  float skyNightTimeDuration = 0;
  float SkyNightTransitionDuration = 40;
  WeatherMode currentDayTime = WeatherMode::DayP2;
  bool switchPending = false;

  Ref<SpriteRenderer> SkyDawnSprite;
  Ref<SpriteRenderer> SkyNightSprite;
  Ref<Plate> OverLappingImage;
  Ref<SpriteRenderer> NightSoundImage;
  Ref<WeatherEffects> WeatherSetter;
  /// The first is fair weather.
  std::vector<WeatherProfile> WeatherProfiles;
  std::string CurrentWeatherProfileName;

 private:
  void OnStarted() override;
  void OnFrame() override;
  Routine SwitchDayTime();
  const WeatherProfile& DrawProfile() const;

  Ref<Camera> camera_;
};

}  // namespace rv
