/*
 * Builds a car's row for the stocks screen and binds its widgets straight to the fields of that
 * car's `store`. CarPanel makes the row as a hidden child of the object that holds the `store`.
 * The row has two faces, one for a bought car and one for a missing car.
 */
#include "core/store.h"
#include "scenes/cars/CarPieces.h"

namespace rv {

using namespace theme;

namespace {

Node Output(store& car) {
  return Row({
      Art("ProductImage").Size(96).Bind(car.ProductImage),
      Column({
                 Heading("ProductNameText").TextSize(48).Left().Bind(car.ProductNameText),
                 Text("CraftedItemAmt")
                     .TextSize(38)
                     .TextColor(kEnergy)
                     .Left()
                     .Bind(car._CraftedItemAmt),
             })
          .Gap(0),
      Row({Figure("PercentageText").TextSize(64).Right().Width(120).Bind(car._percentageText),
           Figure("", "%").TextSize(44).Width(Fit())})
          .Gap(4)
          .Width(Fit()),
  });
}

Node Split(store& car) {
  const Node slider = HandleSlider("PercentageSlider", 0, 100, kEnergy).Bind(car._percentageSlider);
  // The Bind above has to run first, since it fills the pointer used here. The slider then moves
  // in whole percents from 0 to 100.
  car._percentageSlider->wholeNumbers = true;
  // The handler drops the value it is given, as PercentageProfitChange takes no argument.
  car._percentageSlider->onValueChanged.Add(&car, [&car](float) { car.PercentageProfitChange(); });
  return Row({Icon("coin", 56), slider, Icon("stocks", 56).Tint(kEnergy)}).Gap(12);
}

}  // namespace

Node CarStockRow(store& car) {
  const Node picture = Art("CarImage").Size(286, 187).Bind(car.CarImage);
  const Node bought =
      Row({Siding(picture, 18).Size(310, 216), Column({Output(car), Split(car)}).Gap(0)});
  const Node missing = MissingCar("No car here yet");
  car.PercentageSliderChildrens = {&*bought, &*missing};
  return Card({bought, missing.Hidden()}).Padding(20).Bind(car.craftingRow);
}

}  // namespace rv
