#pragma once

#include "platform/scene/Component.h"

namespace rv {

/// A warning that stays hidden until it is called for. Its object has a label, and an animator
/// whose trigger "Fade" fades it out; whatever else the object draws hides and fades with it.
class FadeOut : public Component {
 public:
  void StartFadeAway();

 private:
  void OnStarted() override;

  bool calledFor_ = false;
};

}  // namespace rv
