/*
 * Sets up the music and runs the background loops of the world. Ambience creates one silent loop
 * each for train, rain, wind and night, then ten times a second moves their volumes towards
 * targets taken from speed, weather and darkness. The same tick sounds the thunder after a stroke.
 */
#include "core/gamemanager.h"
#include "journey/CalculationScript.h"
#include "platform/base/Maths.h"
#include "platform/sound/Audio.h"
#include "scenes/world/Scenery.h"

namespace rv::scenery {
namespace {

/// Keeps the loops of the train and the weather as loud as what is seen.
class Ambience : public Component {
 public:
  explicit Ambience(WeatherControl& day) : day_(&day) {}

 private:
  /// Changes this small are too fine to hear as steps.
  static constexpr double kPeriod = 0.1;
  static constexpr float kLargestChange = 0.04f;

  void OnCreated() override {
    for (const auto& [source, clip] :
         {std::pair(&roll_, "TrainRoll"), {&rain_, "Rain"}, {&wind_, "Wind"}, {&night_, "Night"}}) {
      AudioSource& loop = Object::Create(clip, &Owner()).Add<AudioSource>();
      loop.clip = clip;
      loop.loops = true;
      // Approach starts a loop when its volume leaves zero, so it has to begin there.
      loop.volume = 0;
      *source = &loop;
    }
  }

  void OnStarted() override {
    CallEvery("Follow", kPeriod, kPeriod, [this] { Follow(); });
    CallEvery("Sigh", 9, 23, [] {
      if (gamemanager::ProcessorsStopped) Audio::Play("StationIdle", 0.5f);
    });
  }

  static void Approach(AudioSource& loop, double target) {
    const float before = loop.volume;
    // A target of 0.55 is reached from silence in 14 steps, about 1.4 seconds. A falling volume
    // lands on the target itself, so the comparison with 0 below does hold and the loop stops.
    loop.volume =
        std::clamp(static_cast<float>(target), before - kLargestChange, before + kLargestChange);
    if (before == 0 && loop.volume > 0) loop.Play();
    if (before > 0 && loop.volume == 0) loop.Stop();
  }

  void Follow() {
    const Weather weather = day_->WeatherSetter->Now();
    // While it brakes, the stop sound has the train's voice.
    const float speed = gamemanager::StopTrain ? 0 : gamemanager::Calculations->_CameraSpeed;
    Approach(*roll_, 0.55 * InverseLerp(1.5f, 8, speed));
    // The pitch rises from 1 at speed 10 to 1.3 at speed 30; at 20 it is 1.15.
    roll_->pitch = 1 + 0.3f * InverseLerp(10, 30, speed);
    Approach(*rain_, 0.8 * weather.rain);
    Approach(*wind_, 0.7 * std::max(weather.snow, weather.thunder));
    Approach(*night_, 0.6 * NightLife(*day_) * (1 - weather.overcast));
    const auto [since, stroke] = LastStroke();
    // Thunder follows the flash by 0.7 seconds. The order of the tests matters: a stroke is marked
    // as heard only after that delay, and is marked even when the thunder is too weak, so it
    // cannot sound late as the storm grows.
    if (since > 0.7 && std::exchange(strokeHeard_, stroke) != stroke && weather.thunder > 0.3f) {
      Audio::Play("Thunder", 0.7f * weather.thunder);
    }
  }

  Ref<WeatherControl> day_;
  Ref<AudioSource> roll_;
  Ref<AudioSource> rain_;
  Ref<AudioSource> wind_;
  Ref<AudioSource> night_;
  int strokeHeard_ = 0;
};

}  // namespace

Node Soundscape(WeatherControl& day) {
  const Node music =
      Node("PlaylistController").Setup<PlaylistController>([](PlaylistController& playlist) {
        playlist.tracks = {"Music/Journey", "Music/Evening"};
      });
  return Node("Soundscape", {music}).With<Ambience>(day);
}

}  // namespace rv::scenery
