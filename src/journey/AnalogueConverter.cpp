/*
 * Turns a value into a needle angle between two end angles, chosen at start by the object's name,
 * and eases the needle towards it.
 */
#include "journey/AnalogueConverter.h"

#include "platform/base/Maths.h"
#include "platform/time/Time.h"

namespace rv {

void AnalogueConverter::OnStarted() {
  const bool wide = Owner().name == "main_slider_needles";
  minAngle = wide ? 39.0f : 116.0f;
  maxAngle = wide ? -210.656f : 295.656f;
  speedo = this;
}

void AnalogueConverter::RotateNeedle(float speed, float min, float max) {
  const float angle = Lerp(minAngle, maxAngle, InverseLerp(min, max, speed));
  Object& needle = speedo->Owner();
  // The frame time is the fraction covered: a 0.02 s frame closes 2% of the remaining gap.
  needle.rotation = LerpAngle(needle.rotation, angle, Time::FrameTime());
}

}  // namespace rv
