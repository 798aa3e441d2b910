/*
 * Runs two independent clocks. On each frame OnFrame advances three progress values and blends
 * camera, overlay, skies and car lamps between the current phase's look and the next one's; when
 * the main blend is done, SwitchDayTime waits out the hold and moves to the next phase.
 * Separately, a repeating call draws a weather profile and hands it to WeatherSetter, which does
 * the fading.
 */
#include "journey/WeatherControl.h"

#include <array>

#include "core/gamemanager.h"
#include "core/store.h"
#include "persistence/SaveManager.h"
#include "platform/base/Maths.h"
#include "platform/base/Random.h"
#include "platform/drawing/World.h"
#include "platform/time/Time.h"
#include "platform/widgets/Image.h"

namespace rv {
namespace {

/// How the world looks when a phase begins. It moves to the look of the next phase.
struct Phase {
  ColorGrading grading;
  Color overlay;
  Color dawnSky;
  Color nightSky;
  Color lamps;
  /// How long the finished look is held.
  double holdSeconds;
};

// The same white as kGlow with zero alpha, so a sky fades in opacity alone, without a shift of
// colour.
constexpr Color kOff = Color::Rgba(0xFFFFFF00);
constexpr Color kTwilight = Color::Rgba(0x9B00002C);
constexpr Color kGlow = Color::Rgba(0xFFFFFFC8);

// Rows are found by the numeric value of WeatherMode, so they must stay in the order Dawn, DayP2,
// Dusk, Night.
constexpr std::array<Phase, 4> kPhases{{
    {{-20, -35, 0}, Color::Rgba(0x00258741), kOff, Color::Rgba(0xFFFFFFD2), kWhite, 1},
    {{55, -30, 25}, kTwilight, kGlow, kOff, kOff, 40},
    {{0, 0, 0}, kClear, kOff, kOff, kOff, 1},
    {{55, -30, 25}, kTwilight, kGlow, kOff, kOff, 25},
}};

std::size_t IndexOf(WeatherControl::WeatherMode mode, std::size_t ahead = 0) {
  // The remainder closes the cycle: Night is 3, one ahead is 4, and 4 % 4 gives 0, Dawn.
  // DefaultDay, also 4, lands on Dawn's row too.
  return (static_cast<std::size_t>(mode) + ahead) % kPhases.size();
}

}  // namespace

WeatherControl::WeatherMode WeatherControl::SelectRandomWeather(int draw) {
  switch (draw) {
    case 0: return WeatherMode::Dawn;
    case 3: return WeatherMode::DayP2;
    case 4: return WeatherMode::Dusk;
    // Draws 1, 2, 5 and 6 all end here, which makes Night the likeliest start.
    default: return WeatherMode::Night;
  }
}

void WeatherControl::OnStarted() {
  camera_ = Owner().Get<Camera>();
  currentDayTime =
      SaveManager::SavedDataHasLoaded ? SelectRandomWeather(Random::Int(0, 7)) : WeatherMode::DayP2;
  CallEvery("ChangeWeather", 0.1, 180, [this] { ChangeWeather(); });
  // The scene is drawn once before its first frame step.
  OnFrame();
}

void WeatherControl::OnFrame() {
  TimeDuration += Time::FrameTime() / TransitionDuration;
  skyDawnTimeDuration += Time::FrameTime() / SkyDawnTransitionDuration;
  skyNightTimeDuration += Time::FrameTime() / SkyNightTransitionDuration;
  NightSoundImage->SetActive(currentDayTime == WeatherMode::Night);

  const Phase& from = kPhases[IndexOf(currentDayTime)];
  const Phase& to = kPhases[IndexOf(currentDayTime, 1)];
  camera_->grading = {Lerp(from.grading.temperature, to.grading.temperature, TimeDuration),
                      Lerp(from.grading.brightness, to.grading.brightness, TimeDuration),
                      Lerp(from.grading.tint, to.grading.tint, TimeDuration)};
  // The condition holds on every frame of the hold; exchange sets the flag as it reads it, so one
  // routine is started per phase.
  if (TimeDuration >= 1 && !std::exchange(switchPending, true)) {
    StartRoutine("SwitchDayTime", SwitchDayTime());
  }
  OverLappingImage->SetColor(Lerp(from.overlay, to.overlay, TimeDuration));
  SkyDawnSprite->color = Lerp(from.dawnSky, to.dawnSky, skyDawnTimeDuration);
  SkyNightSprite->color = Lerp(from.nightSky, to.nightSky, skyNightTimeDuration);
  const Color lamps = Lerp(from.lamps, to.lamps, TimeDuration);
  for (const auto& car : gamemanager::storeList) car->CarOverlappedImage->color = lamps;
}

Routine WeatherControl::SwitchDayTime() {
  co_await Seconds(1);
  co_await Seconds(kPhases[IndexOf(currentDayTime)].holdSeconds);
  // No wait separates these steps, so no frame sees them half done. The new phase at progress 0
  // looks like the old one at 1, which hides the switch. At the default 60 seconds, DayP2 lasts
  // about 60 + 1 + 40 = 101 seconds.
  TimeDuration = 0;
  ChangeDayNights();
  currentDayTime = static_cast<WeatherMode>(IndexOf(currentDayTime, 1));
  switchPending = false;
}

void WeatherControl::ChangeDayNights() { skyDawnTimeDuration = skyNightTimeDuration = 0; }

const WeatherProfile& WeatherControl::DrawProfile() const {
  // Needs at least one profile, since front() on an empty vector is undefined.
  const WeatherProfile& fair = WeatherProfiles.front();
  if (Random::Int(1, 100) > 30) return fair;
  if (Random::Int(0, 7) == 0 && CurrentWeatherProfileName != fair.name) return fair;
  const int count = static_cast<int>(WeatherProfiles.size());
  const WeatherProfile& first = WeatherProfiles[Random::Int(0, count)];
  // A repeat is redrawn once, not until it differs, so the same weather can still follow itself;
  // with a single profile a loop would never end.
  return first.name == CurrentWeatherProfileName ? WeatherProfiles[Random::Int(0, count)] : first;
}

void WeatherControl::ChangeWeather() {
  const WeatherProfile& profile = DrawProfile();
  WeatherSetter->SetProfile(profile);
  CurrentWeatherProfileName = profile.name;
}

}  // namespace rv
