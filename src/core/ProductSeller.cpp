/*
 * Runs one tile of the seller screen: it finds the car or factory behind a good and shows the
 * stock, the chosen share and what that share is worth. RepeatMode redraws the tile from the
 * current stock and is called repeatedly, while UpdateSellAmount first takes the share from the
 * slider. The slider is lent by gamemanager to the chosen tile, so a null PercentageSelector means
 * that this tile is not chosen. Once finalPrice is set, OnUpdateSellInfo tells listeners to read
 * it.
 */
#include "core/ProductSeller.h"

#include "core/Factory.h"
#include "core/gamemanager.h"
#include "core/store.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace rv {

void ProductSeller::OnEnabled() {
  // UpdateSellAmount is added first because it needs the slider that DisableSelector lets go.
  gamemanager::OnSellItems.Add(this, &ProductSeller::UpdateSellAmount);
  gamemanager::OnSellItems.Add(this, &ProductSeller::DisableSelector);
  // The stock has changed while the screen was closed.
  if (SourceObject) RepeatMode();
}

void ProductSeller::OnDisabled() { gamemanager::OnSellItems.Remove(this); }

void ProductSeller::OnStarted() {
  ProductImage = Owner().Find<Image>("MaterialImage");
  // The source has to be known before RepeatMode, since UnitPrice asks it for the price.
  FindSource();
  ProductImage->Load("Trade_Images/" + ProductName);
  ProductNameText->text = Capitalised(ProductName);
  RepeatMode();
  CallEvery("RepeatMode", 0.1, 1, [this] {
    if (Live()) RepeatMode();
  });
}

void ProductSeller::FindSource() {
  if (P_type == ProductType::FactoryProduct) {
    for (const Ref<Factory>& factory : gamemanager::factoryList) {
      if (static_cast<float>(factory->factoryID) == PSourceID) SourceObject = factory;
    }
    return;
  }
  for (const Ref<store>& car : gamemanager::storeList) {
    if (static_cast<float>(car->Storeid) == PSourceID) SourceObject = car;
  }
}

// A car, or a source that was not found, fails the cast and falls back to the listed price of the
// good.
double ProductSeller::UnitPrice() const {
  const auto* factory = dynamic_cast<const Factory*>(SourceObject.Get());
  return factory ? factory->SalePrice() : gamemanager::UnitPriceOf(ProductName);
}

void ProductSeller::RepeatMode() {
  SetProductQuantity(gamemanager::StockOf(ProductName));
  ProductPrice = UnitPrice();
  // Price and share must both be set before SelectedValue, which multiplies them. With 40 in stock
  // at 3 each and 25 percent chosen, perc is 0.25, the value is 30 before the bonuses, and 30
  // units are shown as left.
  perc = PercentageSelected / 100;
  // What the share sells for at this market, as the sale and its preview count it.
  const double worth =
      SelectedValue() * gamemanager::TradeBonus() * gamemanager::StationSellerMultiplier;
  SelectedQuantityText->text = PercentageSelected > 0 ? gamemanager::FormatNumber(worth) : "$0.00";
  ProductQuantityText->text =
      gamemanager::FormatNumberForCrafts(productQuantity_ - productQuantity_ * perc);
  percentageSelectedText->text = FormatN(PercentageSelected, 0) + "%";
  ProductImage->color = kWhite.WithAlpha(productQuantity_ > 0 ? 1 : 0.4);
}

void ProductSeller::UpdateSellAmount() {
  if (!PercentageSelector) return;
  PercentageSelected = PercentageSelector->Value();
  if (const auto* factory = dynamic_cast<const Factory*>(SourceObject.Get())) {
    const auto note = [](const std::string& input, float amount) {
      Log::Debug("{} cost: {} x amount: {}", ToLower(input), gamemanager::UnitPriceOf(input),
                 amount);
    };
    note(factory->RawProductOne, factory->ProductOneAmount);
    note(factory->RawProductTwo, factory->ProductTwoAmount);
  }
  RepeatMode();
  // Kept without the trade bonus and the station multiplier, because
  // gamemanager::ProductSeller_OnUpdateSellInfo applies both.
  finalPrice = SelectedValue();
  OnUpdateSellInfo.Raise();
}

void ProductSeller::SetSellerObj() {
  // The choice must be recorded first, as each tile then compares itself with it. All are told, so
  // the former tile loses its frame.
  gamemanager::SetProductSeller(*this);
  for (const Ref<ProductSeller>& seller : gamemanager::sellerList) seller->SelectGameObject();
}

void ProductSeller::SelectGameObject() {
  SelectedGameObject->SetActive(gamemanager::SelectedProductSeller == this);
}

void ProductSeller::ResetUI() {
  ProductQuantityText->text = gamemanager::FormatNumberForCrafts(productQuantity_);
  if (PercentageSelector) Log::Debug("{}", PercentageSelector->Value());
}

void ProductSeller::DisableSelector() {
  SelectedGameObject->SetActive(false);
  PercentageSelector = nullptr;
}

}  // namespace rv
