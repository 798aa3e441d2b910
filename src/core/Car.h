#pragma once

#include <string>

#include "core/Declarations.h"
#include "platform/scene/Object.h"

namespace rv {

/// A car type, and its tile on the car selection screen.
class Car : public Component {
 public:
  void FetchImages();

  std::string CarName;
  /// Under "SelectedCarImages/".
  std::string PrefabImageName;
  std::string FinalProductName;
  double CraftItemCost = 0;

  Ref<Label> CarNameText;
  Ref<Image> PrefabImage;
  Ref<Image> FinalProductImage;

 private:
  void OnCreated() override;
};

}  // namespace rv
