#pragma once

namespace rv {

/// Game time in seconds, which runs at `scale` times real time.
class Time {
 public:
  static constexpr double kStep = 0.02;
  /// Sums of frames miss a round moment by a rounding error; within this it counts as reached.
  static constexpr double kTolerance = 1e-6;

  static constexpr float StepTime() { return static_cast<float>(kStep); }
  /// The length of this frame; during a physics step, of the step.
  static float FrameTime() { return static_cast<float>(frameTime_); }
  /// For countdowns that single precision would let drift.
  static double PreciseFrameTime() { return frameTime_; }
  static double SinceStart() { return now_; }
  static double SinceSceneStart() { return now_ - sceneStart_; }
  /// How far this frame lies between the last physics step and the next, from 0 to 1.
  static double StepProgress() { return stepProgress_; }
  static long long FrameCount() { return frameCount_; }

  /// 0 freezes every timed step; input and drawing go on. A new scene starts at 1.
  static inline double scale = 1;

 private:
  friend class Engine;

  static inline double now_ = 0;
  static inline double frameTime_ = 0;
  static inline double stepProgress_ = 0;
  static inline double sceneStart_ = 0;
  static inline long long frameCount_ = 0;
};

}  // namespace rv
