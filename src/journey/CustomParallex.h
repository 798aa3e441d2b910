#pragma once

#include <vector>

#include "platform/scene/Object.h"

namespace rv {

/// An endless strip of scenery. Its children are the tiles; lengths are world units.
class CustomParallex : public Component {
 public:
  void TileLeftScroll();
  void TileRightScroll();
  /// Wraps a tile around when the camera nears either end.
  void CheckCenter();
  void CalculationScript_OnTrainStopped();

  /// The width of a tile.
  float backgroundSize = 0;
  /// The share of the camera's movement that it follows: near 1 for what is far away.
  float parallexSpeed = 0;
  float viewZone = 1;
  int left_Index = 0;
  int right_Index = 0;
  double lastCameraXPosition = 0;

 private:
  void OnStarted() override;
  void OnFrame() override;

  Ref<Object> _cameraTransform;
  std::vector<Ref<Object>> _P_layers;
};

}  // namespace rv
