#pragma once

#include "platform/scene/Object.h"

namespace rv {

/// Holds the camera on its object to the portrait shape.
class camerafix : public Component {
 public:
  float targetRatio = 0.5625f;

 private:
  void OnStarted() override;
};

class activateCam : public Component {
 public:
  Ref<Object> cam;
  Ref<Object> cam2;

 private:
  void OnStarted() override;
};

/// Its parent moves in physics steps, which do not keep time with the display. This object trails
/// it by up to one step, and so moves evenly from frame to frame.
class SteadyCamera : public Component {
 private:
  void OnPhysicsStep() override;
  void OnFrame() override;

  double lastX_ = 0;
  double lastStride_ = 0;
};

}  // namespace rv
