#include "journey/SmallWidgets.h"

#include "platform/motion/Animator.h"
#include "platform/motion/Tween.h"
#include "platform/sound/Audio.h"
#include "platform/time/Time.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace rv {

void slotAnim::OnEnabled() {
  image = Owner().Get<Image>();
  text = Owner().GetInChildren<Label>();
  // Measured from its home, so that an activation in mid-slide does not leave it lower for good.
  Owner().position = home_ + Vec2(0, offset);
  Tween::Move(Owner(), home_, slideDuration);
  Cancel("FadeImage");
  if (image) StartRoutine("FadeImage", FadeImage());
}

Routine slotAnim::FadeImage() {
  for (float progress = 0;; progress += Time::FrameTime() * fadeDuration) {
    const float shown = std::min(progress, 1.0f);
    image->color.a = fadeAway ? 1 - shown : shown;
    if (text && !fadeAway) text->color.a = shown;
    if (shown == 1) co_return;
    co_await NextFrame();
  }
}

void FxOnEnabled::OnEnabled() {
  // What a scene activates as it is built is not news.
  if (!isOk || Time::SinceSceneStart() <= 2) return;
  Audio::Play("PowerUp46");
  isOk = false;
}

void cheer::PlayAnimationC() { Owner().Get<Animator>()->SetInteger("cheer", 1); }

void FakeScrollBar::OnStarted() { Owner().Get<Scrollbar>()->onValueChanged.Raise(0); }

}  // namespace rv
