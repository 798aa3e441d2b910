#pragma once

#include "core/ProductSeller.h"
#include "platform/base/Log.h"

namespace rv {

/// The control side of a seller tile. The sale itself is made by the screen's sell button.
class ProductSellerUI : public Component {
 public:
  void SellProducts() { Log::Info("Trying to sell"); }

  Ref<ProductSeller> Seller;

 private:
  void OnCreated() override { Seller = Owner().Get<ProductSeller>(); }
};

}  // namespace rv
