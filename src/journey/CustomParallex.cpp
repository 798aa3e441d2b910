/*
 * Moves a strip by a share of the camera's travel in each frame, and carries tiles from one end to
 * the other so that a short row keeps covering the view. The tile list is used as a ring whose
 * ends are left_Index and right_Index, and CheckCenter compares them with the camera in the
 * strip's own coordinates.
 */
#include "journey/CustomParallex.h"

#include "journey/CalculationScript.h"
#include "platform/drawing/World.h"

namespace rv {

void CustomParallex::OnStarted() {
  CalculationScript::OnTrainStopped.Add(this, &CustomParallex::CalculationScript_OnTrainStopped);
  _cameraTransform = &Camera::Main()->Owner();
  _P_layers = Owner().Children();
  left_Index = 0;
  right_Index = Owner().ChildCount() - 1;
  lastCameraXPosition = _cameraTransform->WorldPosition().x;
  CheckCenter();
}

void CustomParallex::OnFrame() {
  const double cameraX = _cameraTransform->WorldPosition().x;
  Owner().position.x += (cameraX - std::exchange(lastCameraXPosition, cameraX)) * parallexSpeed;
  CheckCenter();
}

void CustomParallex::CheckCenter() {
  const double cameraX = lastCameraXPosition - Owner().WorldPosition().x;
  if (cameraX < _P_layers[left_Index]->position.x + viewZone) TileLeftScroll();
  if (cameraX > _P_layers[right_Index]->position.x - viewZone) TileRightScroll();
}

void CustomParallex::TileLeftScroll() {
  const int count = static_cast<int>(_P_layers.size());
  _P_layers[right_Index]->position.x = _P_layers[left_Index]->position.x - backgroundSize;
  // The tile just moved becomes the left end. With three tiles, ends 0 and 2 become 2 and 1.
  // Adding count keeps the remainder from going negative at index 0.
  left_Index = std::exchange(right_Index, (right_Index + count - 1) % count);
}

void CustomParallex::TileRightScroll() {
  const int count = static_cast<int>(_P_layers.size());
  _P_layers[left_Index]->position.x = _P_layers[right_Index]->position.x + backgroundSize;
  right_Index = std::exchange(left_Index, (left_Index + 1) % count);
}

void CustomParallex::CalculationScript_OnTrainStopped() {
  Object& top = Owner().TopLevel();
  top.SetActive(false);
  top.SetActive(true);
}

}  // namespace rv
