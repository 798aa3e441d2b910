#pragma once

#include "platform/scene/Object.h"

namespace rv {

class Image;
class Label;

/// Slides its object up into place whenever it is activated, and fades its image and text.
class slotAnim : public Component {
 public:
  Ref<Image> image;
  Ref<Label> text;
  /// Fades the image out instead of fading both in.
  bool fadeAway = false;
  float offset = 45;
  float slideDuration = 0.7f;
  /// Alpha a second: a larger one fades faster.
  float fadeDuration = 1;

 private:
  void OnCreated() override { home_ = Owner().position; }
  void OnEnabled() override;
  Routine FadeImage();

  Vec2 home_;
};

/// Plays a sound the first time that its object is activated during play.
class FxOnEnabled : public Component {
 public:
  bool isOk = true;

 private:
  void OnEnabled() override;
};

class cheer : public Component {
 public:
  /// Sets the integer "cheer" of its object's animator.
  void PlayAnimationC();
};

/// At start, tells the listeners of its object's scrollbar that it stands at 0.
class FakeScrollBar : public Component {
 private:
  void OnStarted() override;
};

}  // namespace rv
