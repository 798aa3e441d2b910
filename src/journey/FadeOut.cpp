#include "journey/FadeOut.h"

#include "platform/motion/Animator.h"
#include "platform/widgets/Label.h"

namespace rv {

void FadeOut::OnStarted() { Owner().Get<Label>()->SetEnabled(calledFor_); }

void FadeOut::StartFadeAway() {
  calledFor_ = true;
  Owner().Get<Label>()->SetEnabled(true);
  Owner().Get<Animator>()->SetTrigger("Fade");
}

}  // namespace rv
