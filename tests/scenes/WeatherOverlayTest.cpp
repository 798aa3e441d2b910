#include <gmock/gmock.h>

#include "journey/WeatherEffects.h"
#include "platform/drawing/ImageSurface.h"
#include "platform/drawing/World.h"
#include "platform/scene/Object.h"
#include "support/Saves.h"
#include "support/TestGame.h"

namespace rv {
namespace {

/// A frame as it is drawn now, with the rain and snow or without them.
Bitmap Drawn(TestGame& game, bool weather) {
  const Ref<Object> precipitation = Object::FindAnywhere("Precipitation");
  precipitation->SetActive(weather);
  game.engine().Draw();
  precipitation->SetActive(true);
  return dynamic_cast<ImageSurface&>(*game.host.surface).Frame();
}

/// Where the cars' visible labels lie, in pixels, each shrunk to the part that its
/// plate covers whole, between the rounded ends.
std::vector<Rect> CarLabels(TestGame& game, const Bitmap& frame) {
  std::vector<Rect> labels;
  const Json dump = Json::parse(game.Answer("dump"));
  for (const Json& label : dump["labels"]) {
    if (label["path"].get<std::string>().find("TrainStrip/Viewport/Train/") == std::string::npos) {
      continue;
    }
    const Json& r = label["rect"];
    const Rect rect{r[0], r[1], r[2], r[3]};
    if (rect.x < 0 || rect.Right() > frame.width) continue;
    labels.push_back(rect.Inset({rect.h / 2, 2, rect.h / 2, 2}));
  }
  return labels;
}

int Differing(const Bitmap& one, const Bitmap& other, const Rect& within) {
  int differing = 0;
  for (int y = static_cast<int>(within.y); y < within.Bottom(); ++y) {
    for (int x = static_cast<int>(within.x); x < within.Right(); ++x) {
      differing += one.At(x, y) != other.At(x, y);
    }
  }
  return differing;
}

TEST(WeatherOverlay, RainAndSnowFallOverTheTrainButBehindItsLabels) {
  const std::pair<const char*, Weather> cases[] = {
      {"rain", {.overcast = 1, .rain = 1}},
      {"snow", {.overcast = 1, .snow = 1}},
  };
  for (const auto& [name, weather] : cases) {
    SCOPED_TRACE(name);
    TestGame game;
    game.LaunchFrom("late");
    game.Wait(1);
    Camera::Main()->Owner().Get<WeatherEffects>()->SetProfile({name, weather});
    game.Wait(WeatherEffects::kFadeSeconds + 1);
    const Bitmap wet = Drawn(game, true);
    const Bitmap dry = Drawn(game, false);
    const std::vector<Rect> labels = CarLabels(game, wet);
    // A price, a level and a name for each of three cars.
    ASSERT_GE(labels.size(), 9u);
    for (const Rect& label : labels) EXPECT_EQ(Differing(wet, dry, label), 0) << label.x;
    // The cars' bodies stand in it.
    const Rect train{0, 380, static_cast<double>(wet.width), 140};
    EXPECT_GT(Differing(wet, dry, train), 100);
  }
}

}  // namespace
}  // namespace rv
