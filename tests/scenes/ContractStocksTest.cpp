#include <gmock/gmock.h>

#include "platform/scene/Object.h"
#include "support/TestGame.h"

namespace rv {
namespace {

/// After a layout, which places the strip's content.
double HintAlpha(TestGame& game, const char* name) {
  EXPECT_TRUE(game.finger().Sees("ContractStocks"));
  return Object::FindActive(name)->pose.alpha;
}

// The contracts' strip of goods in stock rests against its left edge, unlike the train.
TEST(ContractStocks, ShowWhichWayMoreOfTheGoodsLie) {
  TestGame game;
  game.LaunchFrom("middle");
  game.Do("wait 5\ntap ContractsButton\nwait 1");
  EXPECT_EQ(HintAlpha(game, "MoreStocksLeft"), 0);
  EXPECT_EQ(HintAlpha(game, "MoreStocksRight"), 1);

  game.finger().Drag({400, 780}, {250, 780});
  game.Wait(1);
  EXPECT_EQ(HintAlpha(game, "MoreStocksLeft"), 1);
  EXPECT_EQ(HintAlpha(game, "MoreStocksRight"), 1);

  for (int i = 0; i < 12; ++i) game.finger().Drag({480, 780}, {100, 780});
  game.Wait(1);
  EXPECT_EQ(HintAlpha(game, "MoreStocksLeft"), 1);
  EXPECT_EQ(HintAlpha(game, "MoreStocksRight"), 0);
}

/// Its left edge, in the units of an object above it.
double LeftWithin(const Object& object, const Object& above) {
  double x = 0;
  for (const Object* at = &object; at != &above; at = at->Parent()) x += at->rect.x;
  return x;
}

TEST(ContractStocks, OpenOnWholeGoodsThatTheHintLeavesClear) {
  for (const char* save : {"middle", "late"}) {
    SCOPED_TRACE(save);
    TestGame game;
    game.LaunchFrom(save);
    game.Do("wait 5\ntap ContractsButton\nwait 1");
    ASSERT_EQ(HintAlpha(game, "MoreStocksRight"), 1);
    const Object& strip = *Object::FindActive("ContractStocks");
    const double hint = LeftWithin(*Object::FindActive("MoreStocksRight"), strip);
    // Each good's name sits in its cell, which sits in the grid.
    const Object& grid = *Object::FindActive("steel")->Parent()->Parent();
    int whole = 0;
    for (int i = 0; i < grid.ChildCount(); ++i) {
      const Object& cell = grid.ChildAt(i);
      const double left = LeftWithin(cell, strip);
      if (left >= hint) continue;
      EXPECT_LE(left + cell.rect.w, hint) << i;
      ++whole;
    }
    EXPECT_EQ(whole, 3);
  }
}

}  // namespace
}  // namespace rv
