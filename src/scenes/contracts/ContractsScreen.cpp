#include "core/gamemanager.h"
#include "journey/CalculationScript.h"
#include "journey/Contracts.h"
#include "scenes/Screens.h"
#include "scenes/contracts/ContractCard.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/ScrollHints.h"
#include "scenes/kit/UsableWhile.h"
#include "scenes/trade/StockRows.h"
#include "ui/UIManager.h"

namespace rv {

using namespace theme;

namespace {

/// The strip shows this many whole cells, with the room of a scroll hint beside them at each end.
constexpr int kStockCellsShown = 3;
constexpr double kStockCellWidth = 366;
constexpr double kStockHintWidth = 40;
/// Between a hint and the cells.
constexpr double kStockHintGap = 6;

Action OnSelected(void (Contracts::*operation)()) {
  return [operation] {
    if (Contracts* contract = gamemanager::SelectedContract) ActOnContract(*contract, operation);
  };
}

Node DetailsHeadline(UIManager& ui) {
  return Row({
                 Heading("SC_DestinationText")
                     .TextSize(48)
                     .Width(Fit())
                     .Bind(ui.SC_DestinationText),
                 Caption("SC_DestinationTimeText").Width(Fit()).Bind(ui.SC_DestinationTimeText),
                 Text("SC_MoneyRewardText")
                     .TextFont(Font::Bold)
                     .TextColor(kContractMoney)
                     .Right()
                     .Bind(ui.SC_MoneyRewardText),
                 IconText("bolt", Text("SC_EnergyRewardText").TextFont(Font::Bold), kEnergy)
                     .Gap(2)
                     .Bind(ui.SC_EnergyRewardText),
             })
      .Gap(20);
}

Node DetailsProducts(UIManager& ui) {
  const Node column = Column({}).Gap(0);
  for (int i = 0; i < Contracts::kMostProducts; ++i) {
    const Node slot = Row({Art("Image").Size(50), Caption("Name").Left().Width(Fit()),
                           Text("Quantity").TextSize(38).TextFont(Font::Bold).Right()});
    column.Holding(
        {slot.Named(std::to_string(i)).Gap(12).Bind(ui.SC_ContractProducts.emplace_back())});
  }
  return column;
}

Node DetailsButtons(UIManager& ui) {
  return Row({
                 SteelButton("SC_CancelContractBtn", "Abort")
                     .OnClick(OnSelected(&Contracts::CancelContract))
                     .Bind(ui.SC_CancelContractBtn),
                 BrassButton("SC_StartContractBtn", "Accept")
                     .OnClick(OnSelected(&Contracts::StartContract))
                     .Bind(ui.SC_StartContractBtn),
                 GreenButton("SC_FinishContractBtn", "Deliver")
                     .OnClick(OnSelected(&Contracts::FinishContract))
                     .Bind(ui.SC_FinishContractBtn),
                 Text("SC_ClosedNotice", "No longer on offer")
                     .TextColor(kCannot)
                     .Bind(ui.SC_ClosedNotice),
             })
      .Gap(16)
      .Width(560);
}

Node ValidationText(std::string name, std::string text, Ref<Object>& field) {
  return Caption(std::move(name), std::move(text)).TextColor(kCannot).Hidden().Bind(field);
}

Node DetailsPanel(UIManager& ui) {
  return Well({DetailsHeadline(ui),
               Row({DetailsProducts(ui), DetailsButtons(ui)}).Gap(40).Height(150),
               ValidationText("WrongStationText", "The train has to stand in that city.",
                              ui.ContractValidationWrongStationText),
               ValidationText("IncompleteCraftsText", "All the goods have to be in stock.",
                              ui.ContractValidationIncompleteCraftsText)})
      .Named("DetailsPanel")
      .Gap(8)
      .Padding(kGap, 18)
      .Edge(kBrassEdge)
      .Hidden()
      .Bind(ui.Contracts_SC_DetailsPanel);
}

Node Hints(UIManager& ui) {
  return Stack({
                   Caption("EmptyContractSlotsText",
                           "Accept up to 3 offers, stock their goods, and bring them to the city.")
                       .Bind(ui.C_EmptyContractSlotsText),
                   Caption("SelectAContractText", "Tap a contract to see its exact terms.")
                       .Bind(ui.C_SelectAContractText),
               })
      .Height(44);
}

/// Beside the goods at an edge of the strip, while more of them lie beyond. Its target is wider
/// than the plate that shows, which keeps to the strip's margin, off the goods.
Node StockArrow(std::string name, std::string_view icon, double side) {
  return ScrollArrow(std::move(name), icon, side, {kStockHintWidth, 100}, 48)
      .Size(kTouch)
      .Floating(side, 0.5);
}

/// A tap on an arrow glides the strip on by that many cells of the grid, as the train's arrows do,
/// and it comes to rest on whole cells.
void ScrollsByCells(Node arrow, Node strip, Node grid, double cells) {
  const Ref<ScrollView> scroller = strip->Get<ScrollView>();
  arrow.OnClick([scroller, grid = Ref<Object>(&*grid), cells] {
    if (grid->ChildCount() < 2) return;
    // From one cell's left edge to the next one's, gap included.
    const double pitch = grid->ChildAt(1).rect.x - grid->ChildAt(0).rect.x;
    // The content moves the other way.
    scroller->Step({-cells * pitch, 0});
  });
}

Node Stocks(UIManager& ui) {
  const int goods = static_cast<int>(gamemanager::CraftItemCostsList.size());
  // Narrower than the warehouse's, its cells take smaller pictures, so that a count up to its
  // Undecillions keeps to one line.
  const Node cells =
      StockRows(ui.Contracts_PoolViewPanel, goods, 72).Width(goods * kStockCellWidth);
  const double height = cells->box.cellHeight;
  const Node left = StockArrow("MoreStocksLeft", "left", 0);
  const Node right = StockArrow("MoreStocksRight", "right", 1);
  const Node strip = ScrollStrip("ContractStocks", Row({cells}))
                         .Holding({left, right})
                         .Setup<ScrollHints>([&](ScrollHints& hints) {
                           hints.left = &*left;
                           hints.right = &*right;
                         });
  ScrollsByCells(left, strip, cells, -1);
  ScrollsByCells(right, strip, cells, 1);
  // The grid shares out its width among the cells and the gaps between them, so that one cell's
  // left edge lies this far from the next one's. The goods show between the hints' margins, where
  // just that many whole cells fit.
  const double gap = cells->box.gap.x;
  const double pitch = (goods * kStockCellWidth + gap) / std::max(goods, 1);
  const double margin = kStockHintWidth + kStockHintGap;
  const double shown = kStockCellsShown * pitch - gap + 2 * margin;
  return Row({Column({Icon("stocks", 60), Caption("StockTitle", "In stock").TextSize(32)})
                  .Gap(2)
                  .Width(Fill()),
              strip.Width(shown).Padding({margin, 0, margin, 0})})
      .Gap(16)
      .Height(height);
}

/// The dialog asks before a paid refresh, so nothing opens this panel; a paid refresh still
/// closes it, should it ever be shown.
Node ConfirmRefreshPanel(UIManager& ui) {
  return Node("ConfirmRefreshPanel").Hidden().Bind(ui.ConfirmRefreshPanel);
}

Node RefreshBar(UIManager& ui) {
  const Node countdown = Row({
      Text("RefreshTitle", "New offers in").TextColor(kQuiet).Width(Fit()),
      Text("ContractsRefreshTimeText")
          .TextFont(Font::Bold)
          .TextColor(kEnergy)
          .Left()
          .Bind(ui.ContractsRefreshTimeText),
  });
  const Node rule =
      Caption("RefreshRule", "Runs once the top offer is closed and none is accepted");
  // Short of the energy, a press still asks, and then says that it is lacking.
  const auto affordable = [] { return gamemanager::Calculations->EnergyPoolStorage >= 10; };
  const Node button = SteelButton("RefreshContractsButton", "Refresh · 10")
                          .Holding({Icon("bolt", 52).Tint(kEnergy)})
                          .Gap(0)
                          .Width(390)
                          .OnClick(ui, &UIManager::RefreshContracts)
                          .With<UsableWhile>(affordable, UsableWhile::Otherwise::Refusing);
  return Row({Column({countdown.Gap(0), rule.TextSize(32).Left()}).Gap(2), button});
}

}  // namespace

Node ContractsScreen(Object& manager) {
  UIManager& ui = *manager.Get<UIManager>();
  UIManager::OnContractModified.Add(&ui, &UIManager::ShowContractDetails);
  const Node cards =
      Column({}).Named("AvailableContractsListPanel").Gap(20).Bind(ui.AvailableContractsListPanel);
  const Node notice = WarningNote("ContractsReminder", "ContractsMessageText", "")
                          .Floating(0.5, 0.5)
                          .Bind(ui.ContractsReminder);
  return Screen("ContractsPanel", "Contracts", [&ui] { ui.onClickContracts(); },
                {ScrollList("ContractList", cards),
                 Column({Stack({Hints(ui), DetailsPanel(ui)}).Height(Fit()), Stocks(ui),
                         RefreshBar(ui), ConfirmRefreshPanel(ui)})
                     .Gap(16),
                 notice})
      .With<NamedPanel>()
      .Bind(ui.ContractsPanel);
}

}  // namespace rv
