#pragma once

#include "core/Declarations.h"
#include "platform/scene/Object.h"

namespace rv {

/// The tile of one car of the train in the car changer. Its object is named after the car.
class CarChanger : public Component {
 public:
  void SelectCarToChange();
  /// Highlights the tile exactly when its car is the one to change.
  void disableselectedBoxes();

  Ref<Object> SelectedBox;
  Ref<Label> CarIDText;

 private:
  void OnCreated() override;
};

}  // namespace rv
