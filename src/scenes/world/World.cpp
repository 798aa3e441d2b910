/*
 * Assembles the world and connects it to the scripts that run it. The lens comes first because it
 * carries the WeatherControl that sky, wind, tint and sounds are built with. Sky and wind hang
 * under the moving camera, while landscape and station are built outside it and so pass by.
 */
#include "journey/CalculationScript.h"
#include "journey/CameraRig.h"
#include "journey/MixPitcher.h"
#include "journey/StationScript.h"
#include "platform/sound/Audio.h"
#include "platform/widgets/Image.h"
#include "scenes/Screens.h"
#include "scenes/world/Scenery.h"
#include "ui/UIManager.h"

namespace rv {
namespace {

using namespace scenery;

std::vector<WeatherProfile> Profiles() {
  // A value that is not named keeps the default of Weather.
  return {
      {"Fair", {}},
      {"Cloud", {.overcast = 0.6f}},
      {"Rain", {.overcast = 0.9f, .rain = 0.7f, .fog = 0.15f}},
      {"Storm", {.overcast = 1, .rain = 1, .thunder = 1}},
      {"Snow", {.overcast = 0.8f, .snow = 1, .fog = 0.35f}},
      {"Fog", {.overcast = 0.45f, .fog = 1}},
  };
}

Node Lens() {
  const Node lens = Node("Lens").With<SteadyCamera>().Setup<Camera>([](Camera& camera) {
    camera.zoom = kZoom;
    camera.focus = kFocus;
  });
  return lens.With<camerafix>().With<WeatherEffects>().Setup<WeatherControl>(
      [&](WeatherControl& day) {
        // The sky layers and the ambience read the current weather through this reference.
        lens.Bind(day.WeatherSetter);
        day.WeatherProfiles = Profiles();
      });
}

Node StationScenery() {
  const Node building = Node("MainStation").Setup<SpriteRenderer>([](SpriteRenderer& sprite) {
    sprite.order = kStation;
  });
  // This is 7.5 world units above the camera's focus.
  building->position = FromCamera({kFocus.x, kFocus.y - 450});
  return Node("Station", {building});
}

// Gives the pitch script and the manager's own audio source the same mixer; BuildWorld hands it to
// the journey too.
Node Mixer(Object& manager) {
  const Node mixer = Node("AudioMixerController").With<AudioMixer>().With<MixPitcher>();
  return mixer.Bind(mixer->Get<MixPitcher>()->masterMixer).Bind(manager.Get<AudioSource>()->mixer);
}

}  // namespace

// The manager must already carry its CalculationScript, UIManager, StationScript and AudioSource,
// since their members are bound here without a check.
void BuildWorld(Object& manager) {
  CalculationScript& journey = *manager.Get<CalculationScript>();
  const Node lens = Lens();
  WeatherControl& day = *lens->Get<WeatherControl>();
  const Node sky = Sky(day);
  Node("MovingCamera", {lens.Holding({sky, Wind(day)})})
      .Bind(journey.MovingCamera)
      .Setup<activateCam>([&](activateCam& starter) {
        lens.Bind(starter.cam);
        sky.Bind(starter.cam2);
      });
  Landscape(manager.Get<UIManager>()->ParallexLayers);
  StationScenery().Bind(manager.Get<StationScript>()->Station);
  // On a canvas of its own, under the interface, which it must not tint.
  Node("CanvasWorldTint", {Node("OverLappingImage")
                               .Height(kBottom)
                               .Anchor(0, 0)
                               .Ground(kClear)
                               .Bind(day.OverLappingImage)})
      .With<Canvas>();
  Mixer(manager).Bind(journey.audioMixerController);
  Soundscape(day);
}

}  // namespace rv
