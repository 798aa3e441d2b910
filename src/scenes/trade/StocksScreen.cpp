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
  const Node content = Column({
      Section("swap", "Cargo to keep", "What a car keeps earns no money yet"),
      Column({}).Named("CraftItem_Panel").Gap(14),
      Section("stocks", "Warehouse", "For markets, factories and contracts"),
      StockRows(ui.PoolViewPanel, 3),
  });
  const Node list = ScrollList("Scroll_View", content);
  list->Find("Viewport")->name = "ViewPort";
  return Screen("CrafftingPanel", "Stocks", [&ui] { ui.onClickInventory(); }, {list})
      .Bind(ui.CraftItemPanel);
}

}  // namespace rv
