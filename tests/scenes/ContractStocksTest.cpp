#include <gmock/gmock.h>

#include <set>

#include "platform/base/Strings.h"
#include "platform/drawing/TextLayout.h"
#include "platform/scene/Object.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/ScrollView.h"
#include "support/Saves.h"
#include "support/TestGame.h"
#include "support/Text.h"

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
    // The plate that shows, not the wider target around it.
    const double hint = LeftWithin(Object::FindActive("MoreStocksRight")->ChildAt(0), strip);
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

TEST(ContractStocks, ArrowsScrollOneCellATapAndHideAtTheEnds) {
  TestGame game;
  game.LaunchFrom("middle");
  game.Do("wait 5\ntap ContractsButton\nwait 1");
  const Object& strip = *Object::FindActive("ContractStocks");
  const Object& first = *Object::FindActive("steel")->Parent();
  // The strip moves its content by the content's position.
  const Object& content = *strip.Get<ScrollView>()->content;
  const auto scrolled = [&] {
    EXPECT_TRUE(game.finger().Sees("ContractStocks"));
    return -content.position.x;
  };
  const Json controls = Json::parse(game.Answer("dump"))["controls"];
  for (const Json& control : controls) {
    if (!rv::Contains(control["path"].get<std::string>(), "/MoreStocks")) continue;
    EXPECT_GE(std::min(int{control["rect"][2]}, int{control["rect"][3]}), 44) << control["path"];
  }

  const double cell = LeftWithin(first.Parent()->ChildAt(1), strip) - LeftWithin(first, strip);
  const int goods = first.Parent()->ChildCount();
  int taps = 0;
  for (; HintAlpha(game, "MoreStocksRight") == 1 && taps < goods; ++taps) {
    const double before = scrolled();
    game.Do("tap MoreStocksRight\nwait 1.5");
    // The last tap goes only as far as the goods reach.
    if (HintAlpha(game, "MoreStocksRight") == 1) {
      EXPECT_NEAR(scrolled() - before, cell, 0.5);
    }
  }
  // The strip shows three whole cells and the edge of a fourth.
  EXPECT_EQ(taps, goods - 3);
  EXPECT_GT(scrolled(), 0);
  EXPECT_FALSE(game.finger().CanTap("MoreStocksRight"));

  for (int i = 0; i < taps; ++i) game.Do("tap MoreStocksLeft\nwait 1.5");
  EXPECT_EQ(scrolled(), 0);
  EXPECT_EQ(HintAlpha(game, "MoreStocksLeft"), 0);
  EXPECT_FALSE(game.finger().CanTap("MoreStocksLeft"));
}

/// Where a shown arrow's plate lies over a cell that the strip lets show, in pixels.
void AddArrowsOverGoods(TestGame& game, const std::string& when, std::vector<std::string>& found) {
  EXPECT_TRUE(game.finger().Sees("ContractStocks"));
  const Transform toPixels = game.host.view.ToPixels();
  const Object& strip = *Object::FindActive("ContractStocks");
  const Rect view = toPixels.Bounds(CanvasRect(*strip.Get<ScrollView>()->content->Parent()));
  const Object& grid = *Object::FindActive("steel")->Parent()->Parent();
  for (const char* arrow : {"MoreStocksLeft", "MoreStocksRight"}) {
    if (Object::FindActive(arrow)->pose.alpha == 0) continue;
    const Rect plate = toPixels.Bounds(CanvasRect(Object::FindActive(arrow)->ChildAt(0)));
    for (int i = 0; i < grid.ChildCount(); ++i) {
      const Rect cell = toPixels.Bounds(CanvasRect(grid.ChildAt(i))).Intersection(view);
      if (!cell.Intersection(plate).Empty())
        found.push_back(Format("{}: {} over {}", when, arrow, i));
    }
  }
}

TEST(ContractStocks, ArrowsLieBesideTheGoodsWhereverTheyScrollTo) {
  for (const View window : {View{540, 960}, View{720, 1280}, View{1280, 1024}}) {
    SCOPED_TRACE(window.width);
    TestGame game;
    game.host.view = window;
    game.LaunchFrom("late");
    game.Do("wait 5\ntap ContractsButton\nwait 1");
    std::vector<std::string> overlaps;
    AddArrowsOverGoods(game, "at rest", overlaps);
    // To the far end and back, a cell at a time.
    int taps = 0;
    for (const char* arrow : {"MoreStocksRight", "MoreStocksLeft"}) {
      for (; HintAlpha(game, arrow) == 1 && taps < 100; ++taps) {
        game.Do(Format("tap {}\nwait 1.5", arrow));
        AddArrowsOverGoods(game, Format("tap {} on {}", taps + 1, arrow), overlaps);
      }
    }
    EXPECT_GT(taps, 2);
    EXPECT_THAT(overlaps, testing::IsEmpty());
  }
}

TEST(ContractStocks, ACountKeepsToOneLineWhereOneLineFits) {
  TestGame game;
  game.LaunchFrom("late");
  game.Do("wait 5\ntap ContractsButton\nwait 1");
  ASSERT_TRUE(game.finger().Sees("ContractStocks"));
  int counts = 0;
  for (const Ref<Label>& value : Object::FindActive("ContractStocks")->GetAllInChildren<Label>()) {
    if (value->Owner().name != "StockValue") continue;
    SCOPED_TRACE(value->text);
    EXPECT_EQ(LinesOf(LayOutText(value->text, value->style, value->Owner().rect.Size())), 1);
    ++counts;
  }
  // Among them coal's 250.0 Trillion and oil's 15.7 Quadrillion, which once took two lines.
  EXPECT_GE(counts, 10);
}

}  // namespace
}  // namespace rv
