/*
 * Builds the stocks screen from two scrolling lists, the cargo rows that the cars supply and the
 * warehouse grid from StockRows, whose labels go into UIManager's PoolViewPanel.
 */
#include "scenes/Screens.h"
#include "scenes/kit/Kit.h"
#include "scenes/trade/StockRows.h"
#include "ui/UIManager.h"

namespace rv {
namespace {

Node Section(std::string_view icon, std::string title, std::string hint) {
  return Row({
                 Icon(icon, 60),
                 Heading("", std::move(title)).Width(Fit()),
                 Caption("", std::move(hint)).Right(),
             })
      .Gap(16)
      .Padding(8, 4);
}

}  // namespace

Node StocksScreen(Object& manager) {
  UIManager& ui = *manager.Get<UIManager>();
  // Each car moves its own slider row into the column.
  const Node cars = ScrollList("Scroll_View", Column({}).Named("CraftItem_Panel").Gap(14));
  // Only the cargo list gets this spelling; the warehouse list keeps the kit's own, so a search by
  // name has to use the right one.
  cars->Find("Viewport")->name = "ViewPort";
  cars.Bind(ui.CargoList);
  const Node goods = ScrollList("Warehouse", StockRows(ui.PoolViewPanel, 3));
  // The spare height is split 3 to 2, so the cargo gets three fifths of it and the warehouse two.
  return Screen("CrafftingPanel", "Stocks", [&ui] { ui.onClickInventory(); },
                {
                    Section("swap", "Cargo", "Slide to keep goods in place of money"),
                    cars.Height(Fill(3)),
                    Section("stocks", "Warehouse", "For markets, factories and contracts"),
                    Well({goods}).Height(Fill(2)).Padding(14),
                })
      .Bind(ui.CraftItemPanel);
}

}  // namespace rv
