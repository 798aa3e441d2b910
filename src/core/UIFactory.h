#pragma once

#include "core/Declarations.h"
#include "platform/scene/Object.h"

namespace rv {

/// A factory's icon on the factory screen.
class UIFactory : public Component {
 public:
  void UpdateUI();
  void OnTimerClick();

  /// The share of the cycle that has passed; above 1 while a finished cycle is held.
  float progressSliderValue = 0;
  Ref<rv::Factory> Factory;
  Ref<Image> LockedImage;
  Ref<Object> LockedShade;
  Ref<Object> SelectionFrame;
  Ref<Slider> ProgressSlider;
  Ref<Image> FactoryIconImage;
  Ref<Label> FactoryNameText;

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;
};

}  // namespace rv
