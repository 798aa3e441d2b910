#pragma once

#include "platform/scene/Object.h"

namespace rv {

/// A gauge's needle, which swings towards the value that it is given.
class AnalogueConverter : public Component {
 public:
  /// Moves a frame's worth towards where `speed` lies between `min` and `max`.
  void RotateNeedle(float speed, float min, float max);

  /// Degrees at the two ends of the scale.
  float minAngle = 0;
  float maxAngle = 0;
  Ref<AnalogueConverter> speedo;

 private:
  void OnStarted() override;
};

}  // namespace rv
