/*
 * Moves objects by adding up frame time and handing the progress to a clip or a fade. An Animator
 * files its clips under a name and a value; the setters look one up through Play, and OnFrame
 * carries it on until it ends. TweenAnimation does the same for a single clip, while Entrance runs
 * a routine.
 */
#include "platform/motion/Animator.h"

#include "platform/base/Maths.h"
#include "platform/time/Time.h"

namespace rv {
namespace {

/// Poses the object, and says whether the clip goes on.
bool Apply(const Clip& clip, Object& object, double elapsed) {
  // With a clip of 0.5 seconds, 1.25 elapsed makes 2.5 turns: a loop shows progress 0.5, any other
  // clip shows 1 and ends. A clip without length goes straight to its end, unless it loops.
  const double turns = clip.seconds > 0 ? elapsed / clip.seconds : 1;
  if (clip.apply) clip.apply(object, clip.loops ? turns - std::floor(turns) : std::min(turns, 1.0));
  return clip.loops || turns < 1;
}

}  // namespace

Animator& Animator::OnActive(Clip clip) { return OnTrigger("", std::move(clip)); }

Animator& Animator::OnTrigger(const std::string& name, Clip clip) {
  return OnInteger(name, 1, std::move(clip));
}

Animator& Animator::OnBool(const std::string& name, Clip whenTrue, Clip whenFalse) {
  return OnInteger(name, 1, std::move(whenTrue)).OnInteger(name, 0, std::move(whenFalse));
}

Animator& Animator::OnInteger(const std::string& name, int value, Clip clip) {
  // Map entries stay where they are, so playing_ remains valid while clips are added.
  clips_[{name, value}] = std::move(clip);
  return *this;
}

void Animator::SetTrigger(const std::string& name) { Play(name, 1); }

void Animator::SetInteger(const std::string& name, int value) {
  if (std::exchange(values_[name], value) != value) Play(name, value);
}

void Animator::OnEnabled() {
  // Set by OnDisabled when the object itself went inactive. Switching off the component alone
  // leaves it false, and the clip resumes.
  if (std::exchange(restarts_, false)) Play("", 1);
}

void Animator::Play(const std::string& name, int value) {
  const auto entry = clips_.find({name, value});
  if (entry == clips_.end()) return;
  playing_ = &entry->second;
  elapsed_ = 0;
  if (playing_->apply) playing_->apply(Owner(), 0);
}

void Animator::OnFrame() {
  const Clip* clip = playing_;
  if (!clip) return;
  elapsed_ += Time::FrameTime() * speed;
  // The clip may itself have started another one, which must not be dropped here.
  if (!Apply(*clip, Owner(), elapsed_) && playing_ == clip) playing_ = nullptr;
}

void TweenAnimation::OnFrame() {
  if (paused_) return;
  elapsed_ += Time::FrameTime();
  paused_ = !Apply(clip_, Owner(), elapsed_);
}

void Entrance::Replay() {
  Cancel("Enter");
  StartRoutine("Enter", Enter());
}

Routine Entrance::Enter() {
  constexpr double kSeconds = 0.22;
  // With time frozen no later frame would finish the fade.
  for (double elapsed = 0; elapsed < kSeconds && Time::scale > 0; elapsed += Time::FrameTime()) {
    const double eased = EaseOut(elapsed / kSeconds);
    Owner().pose.alpha = eased;
    if (sliding) sliding->pose.offset = from * (1 - eased);
    co_await NextFrame();
  }
  Owner().pose.alpha = 1;
  if (sliding) sliding->pose.offset = {};
}

}  // namespace rv
