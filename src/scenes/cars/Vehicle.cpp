#include "scenes/cars/Vehicle.h"

#include "core/gamemanager.h"
#include "journey/CalculationScript.h"
#include "platform/base/Maths.h"
#include "platform/drawing/Painter.h"
#include "platform/time/Time.h"

namespace rv {
namespace {

/// Of the picture, to one unit of the world.
constexpr double kUnitsPerWorldUnit = 65;
/// Units a second. Beyond this the spokes would seem to stand, or to turn backwards.
constexpr double kFastestRoll = 620;

constexpr double kWagonAxles[] = {88, 164, 356, 432};
constexpr double kDriveAxles[] = {90, 202, 314};
constexpr double kPonyAxle = 410;
constexpr double kCrank = 26;
constexpr Vec2 kChimney{422, 28};
constexpr int kPuffsInTheAir = 20;

/// A fixed number from 0 to 1 for each puff, so that no two look alike.
double Whim(long long puff, double salt) {
  return 0.5 + 0.5 * std::sin(static_cast<double>(puff % 4096) * salt);
}

/// Draws parts at the picture's coordinates, whatever the size at which the vehicle is shown.
struct Workshop {
  Painter& painter;
  double scale;
  /// Null outside the train.
  const TrainMotion* motion;

  void Put(const char* path, Vec2 centre, double degrees = 0) const {
    const Picture* picture = LoadPicture(path);
    if (!picture) return;
    if (motion) return painter.DrawSprite(*picture, centre * scale, {scale, scale}, degrees);
    const Vec2 corner = (centre - picture->size * 0.5) * scale;
    painter.DrawPicture(*picture,
                        {corner.x, corner.y, picture->size.x * scale, picture->size.y * scale});
  }
  /// Radians, clockwise.
  double Turn(double radius) const { return motion ? motion->rolled / radius : 0; }
  void Wheel(const char* path, double axle, double radius) const {
    Put(path, {axle, kVehicleSize.y - radius}, -Turn(radius) * 180 / std::numbers::pi);
  }
};

}  // namespace

void TrainMotion::OnFrame() {
  const CalculationScript* journey = gamemanager::Calculations;
  if (!journey) return;
  const double seconds = Time::PreciseFrameTime();
  const double speed = std::max(0.0f, journey->_CameraSpeed) * kUnitsPerWorldUnit;
  // True to the ground at a crawl, and ever less so the faster the train goes.
  const double share = speed / std::hypot(speed, kFastestRoll);
  rolled += share * kFastestRoll * seconds;
  pace = Lerp(pace, share, 1.5 * seconds);
  puffs += Lerp(3.5, 13.0, pace) * seconds;
}

bool VehiclePart::IsLocomotive() const {
  return body_->picture && body_->picture->name == "StorePrefab_Gold";
}

void Wheels::Draw(Painter& painter, const Rect& area) {
  // The other pictures of cars have their wheels drawn in.
  if (!body_->PictureName().starts_with("StorePrefab_")) return;
  const Workshop shop{painter, area.w / kVehicleSize.x, Owner().GetInParents<TrainMotion>()};
  if (!IsLocomotive()) {
    for (const double axle : kWagonAxles) shop.Wheel("Train/CarWheel", axle, 34);
    return;
  }
  constexpr double kRadius = 54;
  for (const double axle : kDriveAxles) shop.Wheel("Train/DriveWheel", axle, kRadius);
  shop.Wheel("Train/PonyWheel", kPonyAxle, 26);
  const Vec2 hub{kDriveAxles[1], kVehicleSize.y - kRadius};
  const double turn = shop.Turn(kRadius);
  shop.Put("Train/Rod", hub + Vec2(std::cos(turn), std::sin(turn)) * kCrank);
}

// A puff's place follows from its age alone, so the smoke costs nothing while it is not drawn.
void Smoke::Draw(Painter& painter, const Rect&) {
  const Ref<TrainMotion> motion = Owner().GetInParents<TrainMotion>();
  if (!motion || !IsLocomotive()) return;
  const double pace = motion->pace;
  const auto newest = Saturate<long long>(motion->puffs) + kPuffsInTheAir;
  for (long long puff = newest - kPuffsInTheAir + 1; puff <= newest; ++puff) {
    const double age = (motion->puffs - static_cast<double>(puff)) / kPuffsInTheAir + 1;
    const double drift = Lerp(50.0, 1000.0, pace) * std::pow(age, 1.5);
    const double rise = 300 * std::pow(age, Lerp(0.85, 0.5, pace));
    const Vec2 stray = Vec2(Whim(puff, 2.4) - 0.5, Whim(puff, 5.1) - 0.5) * (70 * age);
    const double size = 0.24 + Lerp(0.6, 1.45, pace) * std::sqrt(age) * (0.8 + 0.3 * Whim(puff, 7));
    const double alpha = Lerp(0.45, 1.0, pace) * (1 - age) * InverseLerp(0, 0.02, age);
    const Picture* picture = LoadPicture("Train/Puff" + std::to_string(puff % 3 + 1));
    if (!picture) continue;
    painter.DrawSprite(*picture, kChimney + Vec2(-drift, -rise) + stray, {size, size},
                       (Whim(puff, 3.3) - 0.3) * 120 * age, kWhite.WithAlpha(alpha));
  }
}

void Headlight::Draw(Painter& painter, const Rect&) {
  const Picture* beam = IsLocomotive() ? LoadPicture("Train/Headlight") : nullptr;
  if (!beam) return;
  painter.DrawPicture(*beam, {0, 0, beam->size.x, beam->size.y},
                      kWhite.WithAlpha(lanterns_->color.a));
}

Node ParkedVehicle(std::string name, double width) {
  const Node body = Art(std::move(name)).Size(width, width * kVehicleSize.y / kVehicleSize.x);
  return body.With<Wheels>(body->Get<Image>());
}

}  // namespace rv
