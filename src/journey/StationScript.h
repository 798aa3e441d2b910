#pragma once

#include "core/Declarations.h"
#include "platform/scene/Object.h"

namespace rv {

/// The scenery of the station at which the train arrives.
class StationScript : public Component {
 public:
  /// Shows the destination's station, `Distance` world units ahead at the lowest speed factor.
  void ArriveAtStation(float Distance);

  Ref<Object> MovingCamera;
  /// Its child "MainStation" shows the picture.
  Ref<Object> Station;
  /// Lets the scenery drift towards the camera on very long frames.
  bool _movestation = false;
  const Picture* SpriteFile = nullptr;
  float stationDistanceEstimate = 0;

 private:
  void OnStarted() override;
  void OnFrame() override;
  void AlignPlatform();

  Ref<SpriteRenderer> building_;
};

}  // namespace rv
