/*
 * Makes the motion clips that animators play. Each clip holds a length in seconds and a function
 * that writes an object's pose from the progress t, which runs from 0 to 1; Bob and Throb also set
 * the flag that repeats them. Swing is 0 at both ends, so their repeats join without a jump.
 */
#include "platform/base/Maths.h"
#include "scenes/kit/Kit.h"

namespace rv {
namespace {

/// From 0 up to 1 and back.
double Swing(double progress) { return 0.5 - 0.5 * std::cos(2 * std::numbers::pi * progress); }

}  // namespace

Clip Bob(double height, double seconds) {
  return {seconds,
          [height](Object& object, double t) {
            // A turned object bobs along its own length, so that an arrow keeps to its aim.
            const double turn = object.rotation * std::numbers::pi / 180;
            // At a rotation of 90 the sine is 1 and the cosine 0, so the whole movement goes into
            // x. An unturned object keeps its x offset untouched.
            if (object.rotation != 0) object.pose.offset.x = -height * Swing(t) * std::sin(turn);
            object.pose.offset.y = -height * Swing(t) * std::cos(turn);
          },
          true};
}

Clip Throb(double scale, double seconds) {
  return {seconds,
          [scale](Object& object, double t) {
            object.pose.scale = Vec2(1, 1) * Lerp(1.0, scale, Swing(t));
          },
          true};
}

Clip PopIn() {
  return {0.3, [](Object& object, double t) {
            object.pose.scale = Vec2(1, 1) * (0.6 + 0.4 * EaseOutBack(t));
            object.pose.alpha = EaseOut(t);
          }};
}

Clip FadeAway(double seconds) {
  // Falls from 1 at t = 0.7 to 0 at t = 1; at 0.85 it is -0.15 / -0.3 = 0.5.
  return {seconds, [](Object& object, double t) { object.pose.alpha = InverseLerp(1, 0.7, t); }};
}

Clip Flash() {
  // Three swings in 0.9 seconds, each dipping to an alpha of 0.2 and ending back at 1.
  return {0.9, [](Object& object, double t) { object.pose.alpha = 1 - 0.8 * Swing(3 * t); }};
}

Clip Rest() {
  return {0, [](Object& object, double) { object.pose = {}; }};
}

}  // namespace rv
