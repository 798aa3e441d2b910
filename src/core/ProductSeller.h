#pragma once

#include <string>

#include "core/Declarations.h"
#include "platform/scene/Event.h"
#include "platform/scene/Object.h"
#include "platform/scene/PerScene.h"

namespace rv {

/// The station's offer for one good: a tile of the seller screen.
class ProductSeller : public Component {
 public:
  enum class ProductType { FactoryProduct, StoreProduct };

  /// Makes this the chosen seller.
  void SetSellerObj();
  /// Shows the selection frame exactly when this is the chosen seller.
  void SelectGameObject();
  /// Takes the share from the slider and works the offer out anew; only while chosen.
  void UpdateSellAmount();
  /// Brings the tile up to date with the stock.
  void RepeatMode();
  void ResetUI();
  void DisableSelector();

  /// What one unit sells for, before the station's multiplier and the trade bonus.
  double UnitPrice() const;
  /// The stock as last read.
  double ProductQuantity() const { return productQuantity_; }
  void SetProductQuantity(double value) { productQuantity_ = value > 0 ? value : 0; }

  static inline auto& OnUpdateSellInfo = PerScene<Event>();

  ProductType P_type = ProductType::FactoryProduct;
  /// The identifier of the car or factory that makes the good.
  float PSourceID = 0;
  /// As the game data writes it; the stock's key is its lower-case form.
  std::string ProductName;
  Ref<Component> SourceObject;
  /// From 0 to 100.
  float PercentageSelected = 0;
  /// The same share, from 0 to 1.
  float perc = 0;
  double ProductPrice = 0;
  /// The value of the selected share.
  double finalPrice = 0;
  /// The screen's slider while this is the chosen seller.
  Ref<Slider> PercentageSelector;

  Ref<Image> ProductImage;
  Ref<Object> SelectedGameObject;
  Ref<Label> SelectedQuantityText;
  Ref<Label> ProductQuantityText;
  Ref<Label> ProductNameText;
  Ref<Label> percentageSelectedText;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void OnStarted() override;
  void FindSource();
  double SelectedValue() const { return productQuantity_ * ProductPrice * perc; }

  double productQuantity_ = 0;
};

}  // namespace rv
