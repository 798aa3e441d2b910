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

}  // namespace
}  // namespace rv
