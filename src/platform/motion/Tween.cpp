/*
 * Runs scale and move tweens as routines of a Runner, a component that is added to the object on
 * first use. Scales queue up by number; a new move cancels the one before it.
 */
#include "platform/motion/Tween.h"

#include "platform/base/Maths.h"
#include "platform/time/Time.h"

namespace rv::Tween {
namespace {

/// Owns an object's tweens, so that they end with it.
class Runner : public Component {
 public:
  static Runner& Of(Object& object) {
    const Ref<Runner> runner = object.Get<Runner>();
    return runner ? *runner : object.Add<Runner>();
  }

  Routine ScaleInTurn(double to, double seconds) {
    // The number is taken before the first wait, so turns follow the order of the calls. The
    // second scale gets 1 and waits until the first has raised scalesDone_ to 1.
    const int turn = scalesAsked_++;
    while (scalesDone_ != turn) co_await NextFrame();
    // Read after the wait, to start from where the scale before it ended.
    const Vec2 from = Owner().pose.scale;
    for (double elapsed = 0; elapsed < seconds; elapsed += Time::FrameTime()) {
      Owner().pose.scale = from + (Vec2(to, to) - from) * EaseOut(elapsed / seconds);
      co_await NextFrame();
    }
    Owner().pose.scale = {to, to};
    ++scalesDone_;
  }

  Routine MoveTo(Vec2 to, double seconds) {
    const Vec2 from = Owner().position;
    for (double elapsed = Time::FrameTime(); elapsed < seconds; elapsed += Time::FrameTime()) {
      Owner().position = from + (to - from) * EaseOut(elapsed / seconds);
      co_await NextFrame();
    }
    Owner().position = to;
  }

 private:
  int scalesAsked_ = 0;
  int scalesDone_ = 0;
};

}  // namespace

void Scale(Object& object, double to, double seconds) {
  Runner& runner = Runner::Of(object);
  runner.StartRoutine(runner.ScaleInTurn(to, seconds));
}

void Move(Object& object, Vec2 to, double seconds) {
  Runner& runner = Runner::Of(object);
  runner.Cancel("Move");
  runner.StartRoutine("Move", runner.MoveTo(to, seconds));
}

}  // namespace rv::Tween
