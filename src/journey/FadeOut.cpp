/*
 * Hides a warning at start unless StartFadeAway came first, which calledFor_ remembers so that
 * OnStarted does not hide it again.
 */
#include "journey/FadeOut.h"

#include "platform/motion/Animator.h"
#include "platform/widgets/Label.h"

namespace rv {

void FadeOut::OnStarted() {
  Owner().Get<Label>()->SetEnabled(calledFor_);
  if (!calledFor_) Owner().pose.alpha = 0;
}

void FadeOut::StartFadeAway() {
  calledFor_ = true;
  Owner().Get<Label>()->SetEnabled(true);
  Owner().pose.alpha = 1;
  Owner().Get<Animator>()->SetTrigger("Fade");
}

}  // namespace rv
