/*
 * Dresses a car tile: creation looks up its widgets once, and FetchImages needs them in place.
 */
#include "core/Car.h"

#include "core/gamemanager.h"
#include "platform/base/Strings.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace rv {

void Car::OnCreated() {
  PrefabImage = Owner().Find<Image>("CarImage");
  FinalProductImage = Owner().Find<Image>("FinalProductImage");
  CarNameText = Owner().Find<Label>("CarName");
}

void Car::FetchImages() {
  // The lower-case form keys the tile's name, trade picture and price, while CarName is shown as
  // written.
  const std::string good = ToLower(FinalProductName);
  Owner().name = "CarTile_" + good;
  PrefabImage->Load("SelectedCarImages/" + PrefabImageName);
  FinalProductImage->Load("Trade_Images/" + good);
  CarNameText->text = CarName;
  Owner().Find<Label>("UnitPrice")->text =
      gamemanager::FormatNumber(gamemanager::UnitPriceOf(good)) + " a unit";
}

}  // namespace rv
