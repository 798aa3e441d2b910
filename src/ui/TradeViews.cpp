// The sale preview of the seller screen, and the lists of stocks.

#include "core/ProductSeller.h"
#include "core/gamemanager.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollView.h"
#include "ui/UIManager.h"

namespace rv {
namespace {

// The lower-cased name of a row's object is its key in the crafting pool, so renaming the object
// breaks the link. Rows without an entry are left as they are; an empty stock shows a dimmed "0".
void FillStockRows(const std::vector<Ref<Label>>& rows) {
  for (const Ref<Label>& row : rows) {
    const auto entry = gamemanager::craftingPool.find(ToLower(row->Owner().name));
    if (entry == gamemanager::craftingPool.end()) continue;
    Label& value = *row->Owner().Find<Label>("StockValue");
    value.text = entry->second > 0 ? gamemanager::FormatNumberForCrafts(entry->second) : "0";
    value.color.a = entry->second > 0 ? 1 : 0.45f;
  }
}

}  // namespace

void UIManager::CheckCraftAmount() {
  SellCraftsBtn->interactable = gamemanager::SelectedProductSeller && gamemanager::FinalEarning > 0;
}

void UIManager::UpdateProductSellAmount() {
  ProductSeller* seller = gamemanager::SelectedProductSeller;
  if (!seller) return;
  // Runs before the percentage is read. With 200 units at a price of 3 and 50 percent selected,
  // perc is 0.5 and the money 300 before the two bonus factors.
  seller->UpdateSellAmount();
  perc = seller->PercentageSelected / 100;
  const double money = seller->ProductQuantity() * seller->ProductPrice * perc *
                       gamemanager::TradeBonus() * gamemanager::StationSellerMultiplier;
  ProductSeller_SelectedQuantityText->text = perc > 0 ? gamemanager::FormatNumber(money) : "$0.00";
  Log::Debug("Offering {} at {}", seller->ProductQuantity(), seller->ProductPrice);
  ProductSeller_PercentageSelected->text = FormatN(seller->PercentageSelected, 0) + "%";
}

void UIManager::ResetProductSellInfo() {
  ProductSellerPercentageSelector->SetValue(0);
  ProductSeller_SelectedQuantityText->text = "$0.00";
  ProductSeller_PercentageSelected->text = "0%";
  Log::Debug("The sale has been cleared");
  // From here on CheckCraftAmount disables the sell button and UpdateProductSellAmount returns
  // early, until a seller is selected again.
  gamemanager::SelectedProductSeller = nullptr;
}

void UIManager::ShowPoolProducts() {
  // Only lists on screen are filled, so a caller has to activate the panel first.
  if (CraftItemPanel->ActiveInScene()) FillStockRows(PoolViewPanel);
  if (ContractsPanel->ActiveInScene()) FillStockRows(Contracts_PoolViewPanel);
  gamemanager::ShowModifiedProperties();
}

void UIManager::ShowCargoFromTheTop() { CargoList->ScrollTo({}); }

}  // namespace rv
