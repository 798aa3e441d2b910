/*
 * Builds a scrollable warehouse grid with one cell for each entry of
 * gamemanager::EmptyCraftingPool, in that pool's order, and collects the cells' labels for the
 * caller.
 */
#include "scenes/trade/StockRows.h"

#include "core/gamemanager.h"
#include "platform/base/Strings.h"
#include "scenes/kit/Kit.h"

namespace rv {

using namespace theme;

namespace {

constexpr double kCellHeight = 140;
constexpr double kNameHeight = 46;

Node StockCell(const std::string& good, Ref<Label>& row, double picture) {
  // A long count keeps to one line as the shorter ones do, and wraps only where it must.
  const Node value = Text("StockValue", "0")
                         .TextFont(Font::Bold)
                         .TextSize(50)
                         .TextColor(kBrass)
                         .Setup<Label>([](Label& label) { label.style.oneLineFirst = true; });
  const Node name = Text(good, Capitalised(good)).TextSize(kSmallText).Left().Bind(row);
  // The count hangs below the name as its child, so it can be reached from the label kept in the
  // rows. It starts at 46 - 6 = 40 and is 78 high, ending at 118, just what 140 leaves after
  // padding of 14 and 8.
  name.Height(kNameHeight)
      .Anchor(0, 0)
      .Holding({
          value.Left().Wrapped().Height(78).Floating(0, 0, {0, kNameHeight - 6}),
      });
  return Row({Art("", "Trade_Images/" + good).Size(picture), name})
      .Height(Fill())
      .Gap(14)
      .Padding({16, 14, 10, 8})
      .Ground(kRaised, 22);
}

}  // namespace

Node StockRows(std::vector<Ref<Label>>& rows, int columns, double picture) {
  const Node grid = Grid(columns, kCellHeight).Gap(14);
  for (const auto& entry : gamemanager::EmptyCraftingPool()) {
    // The reference from emplace_back holds only until the vector grows again, so the cell binds
    // its label before the next entry is added.
    grid.Holding({StockCell(entry.first, rows.emplace_back(), picture)});
  }
  return grid;
}

}  // namespace rv
