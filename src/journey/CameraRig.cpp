/*
 * Prepares cameras at the start and smooths one between physics steps.
 */
#include "journey/CameraRig.h"

#include "platform/drawing/World.h"
#include "platform/time/Time.h"

namespace rv {

void camerafix::OnStarted() { Owner().Get<Camera>()->aspect = targetRatio; }

void activateCam::OnStarted() {
  cam->SetActive(true);
  cam2->SetActive(true);
}

void SteadyCamera::OnPhysicsStep() {
  const double x = Owner().Parent()->position.x;
  lastStride_ = x - std::exchange(lastX_, x);
}

// With a stride of 4 and a progress of 0.25, the offset is -3.
void SteadyCamera::OnFrame() { Owner().position.x = lastStride_ * (Time::StepProgress() - 1); }

}  // namespace rv
