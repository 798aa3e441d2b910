#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/scene/Object.h"

namespace rv {

/// A movement, as a function of its progress from 0 to 1. It usually sets the object's pose.
struct Clip {
  double seconds = 0;
  std::function<void(Object&, double progress)> apply;
  bool loops = false;
};

/// Plays one clip at a time on its object, chosen by named triggers and values. Disabling it
/// freezes the clip. A name without a clip is remembered and plays nothing.
class Animator : public Component {
 public:
  /// Starts whenever the object becomes active.
  Animator& OnActive(Clip clip);
  Animator& OnTrigger(const std::string& name, Clip clip);
  Animator& OnBool(const std::string& name, Clip whenTrue, Clip whenFalse);
  Animator& OnInteger(const std::string& name, int value, Clip clip);

  void SetTrigger(const std::string& name);
  /// These start their clip only when the value changes; at first it is false or 0.
  void SetBool(const std::string& name, bool value) { SetInteger(name, value); }
  void SetInteger(const std::string& name, int value);

  double speed = 1;

 private:
  void OnEnabled() override;
  void OnDisabled() override { restarts_ = !Owner().ActiveInScene(); }
  void OnFrame() override;
  void Play(const std::string& name, int value);

  std::map<std::pair<std::string, int>, Clip> clips_;
  std::map<std::string, int> values_;
  const Clip* playing_ = nullptr;
  double elapsed_ = 0;
  bool restarts_ = true;
};

/// One clip set on an object, which starts with it and can be held.
class TweenAnimation : public Component {
 public:
  explicit TweenAnimation(Clip clip) : clip_(std::move(clip)) {}
  void Play() { paused_ = false; }
  void Pause() { paused_ = true; }
  bool Paused() const { return paused_; }

 private:
  void OnFrame() override;

  Clip clip_;
  double elapsed_ = 0;
  bool paused_ = false;
};

/// Fades its object in whenever that becomes active or its canvas is enabled.
class Entrance : public Component {
 public:
  void Replay();

  /// Meanwhile this object slides to its place from `from` units away.
  Ref<Object> sliding;
  Vec2 from{0, 70};

 private:
  void OnEnabled() override { Replay(); }
  Routine Enter();
};

}  // namespace rv
