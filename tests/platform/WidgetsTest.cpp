/*
 * Launches small scenes in a test game and checks what touch, layout, text and drawing make of
 * them. The touch tests share one scene, built afresh for each test, and read its state through
 * the references bound while it is built. The others build their own scene, or an empty one where
 * only text is laid out.
 */
#include <gmock/gmock.h>

#include <set>

#include "platform/drawing/ImageSurface.h"
#include "scenes/kit/Kit.h"
#include "support/TestGame.h"
#include "support/Text.h"

namespace rv {
namespace {

class WidgetsTest : public testing::Test {
 protected:
  WidgetsTest() {
    game.LaunchScene([this] {
      const Node rows = Column({HandleSlider("Slider", 0, 100).Bind(slider)});
      for (int i = 0; i < 40; ++i) {
        rows.Holding({BrassButton("Row" + std::to_string(i), "Row").OnClick([this] { ++clicks; })});
      }
      // The cover comes after the list and so lies over it once active; until then taps reach the
      // rows.
      Node("Canvas", {ScrollList("List", rows).Bind(list), Dialog("Cover", "", {}, {}).Bind(cover)})
          .With<Canvas>();
    });
  }

  TestGame game;
  int clicks = 0;
  Ref<Slider> slider;
  Ref<ScrollView> list;
  Ref<Object> cover;
};

TEST_F(WidgetsTest, OnlyAnUncoveredUsableButtonClicks) {
  const Vec2 onRow0(270, 75);
  game.finger().TapAt(onRow0);
  EXPECT_EQ(clicks, 1);

  cover->SetActive(true);
  game.finger().TapAt(onRow0);
  // A tap at a point just lands on the cover, but a tap by name throws when the button cannot be
  // reached.
  EXPECT_THROW(game.Tap("Row0"), std::runtime_error);
  cover->SetActive(false);

  game.finger().Drag(onRow0, {600, 75});
  // Set on the list's own object, this turns off the rows inside it too.
  list->Owner().Add<CanvasGroup>().interactable = false;
  game.finger().TapAt(onRow0);
  EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, ADragFromAButtonScrollsAndDoesNotClick) {
  game.finger().Drag({270, 780}, {270, 480});
  game.Wait(2);
  EXPECT_NEAR(list->Offset().y, 800, 5);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(game.finger().Sees("Row0"));

  // Released while still moving, the list must coast until its last row, Row39, is in reach.
  game.Do("press 270 900\nmove 270 700\nmove 270 500\nmove 270 300\nrelease\nwait 3");
  EXPECT_TRUE(game.finger().CanTap("Row39")) << "a fling coasts on, and stops at the end";
}

TEST_F(WidgetsTest, ASliderInAListFollowsOnlySidewaysDrags) {
  game.finger().Slide("Slider", 40);
  EXPECT_FLOAT_EQ(slider->Value(), 40);
  game.finger().Drag({450, 40}, {450, 0});
  EXPECT_FLOAT_EQ(slider->Value(), 40);
  EXPECT_GT(list->Offset().y, 0);
}

TEST(Layout, ARowSharesWhatIsLeftAndAColumnGrowsWithWrappedText) {
  TestGame game;
  Ref<Object> one, two, column;
  game.LaunchScene([&] {
    Node("Canvas", {Row({Node().Width(200), Node().Bind(one), Node().Hidden(),
                         Node().Width(Fill(2)).Bind(two)})
                        .Gap(20),
                    Column({Text("", "one two three").TextSize(50).Wrapped(), Node().Height(10)})
                        .Gap(5)
                        .Width(130)
                        .Bind(column)})
        .With<Canvas>();
  });
  LayOutCanvases();
  // The hidden node takes neither width nor gap. Beside the fixed 200 and two gaps of 20, 1200 is
  // left, shared one to two: 400 and 800.
  EXPECT_EQ(one->rect, (Rect{220, 0, 400, 0}));
  EXPECT_EQ(two->rect, (Rect{640, 0, 800, 0}));
  // Each word wraps to a line of its own, 60 high at size 50; the gap and the second node add 5
  // and 10.
  EXPECT_DOUBLE_EQ(column->rect.h, 3 * 60 + 5 + 10);
}

TEST(Text, ShrinksToFitAndKeepsItsTags) {
  TestGame game;
  game.LaunchScene([] {});
  const std::string text = "1<2 <color=#FF0000><size=120>ÿ</size></color>x";
  const TextBlock roomy = LayOutText(text, {.size = 60}, {1000, 200});
  EXPECT_EQ(WithoutTags(text), "1<2 ÿx");
  // The lone < is a letter, not the start of a tag, and ÿ is one letter though it takes two bytes
  // in UTF-8.
  ASSERT_EQ(roomy.letters.size(), 5U);
  EXPECT_EQ(roomy.letters[3].color, Color::Rgb(0xFF0000));
  EXPECT_EQ(roomy.letters[3].size, 120);
  EXPECT_FALSE(roomy.letters[4].color);

  const TextBlock tight = LayOutText(text, {.size = 60}, {roomy.size.x * 0.7, 200});
  EXPECT_FALSE(tight.overflows);
  // Seven tenths of the width needs about seven tenths of the size: 60 * 0.7 = 42.
  EXPECT_LT(tight.letters[0].size, 43);
  EXPECT_TRUE(LayOutText(text, {.size = 60}, {roomy.size.x * 0.4, 200}).overflows);
}

TEST(Text, KeptToOneLineWrapsOnlyWhereOneLineCannotFit) {
  TestGame game;
  game.LaunchScene([] {});
  const std::string text = "250.0 Trillion";
  const double wide = LayOutText(text, {.size = 50}, {1000, 200}).size.x;
  // Two lines of it fit at a size at which one does not.
  const Vec2 room{wide * 0.72, 50 * kLineHeight * 1.45};
  // In 0.72 of the width one line fits at about 50 * 0.72 = 36, above the smallest size. Two lines
  // in 1.45 line heights fit at about 50 * 1.45 / 2 = 36.25, slightly larger, so plain wrapping
  // picks two.
  const TextStyle wrapping{.size = 50, .smallest = 32, .wraps = true};
  TextStyle oneLineFirst = wrapping;
  oneLineFirst.oneLineFirst = true;
  EXPECT_EQ(LinesOf(LayOutText(text, wrapping, room)), 2);
  const TextBlock kept = LayOutText(text, oneLineFirst, room);
  EXPECT_EQ(LinesOf(kept), 1);
  EXPECT_FALSE(kept.overflows);
  // Where one line would have to be smaller than the smallest size, it wraps as before.
  const Vec2 narrow{wide * 0.5, room.y};
  // One line would need size 25 here, below the smallest, 32.
  EXPECT_EQ(LinesOf(LayOutText(text, oneLineFirst, narrow)), 2);
}

TEST(Drawing, IsLetterboxedClippedAndBatched) {
  TestGame game;
  game.host.view = {400, 320};
  game.LaunchScene([] {
    const Node spilling = Node().Size(2000).Ground(Color::Rgb(0x00FF00));
    Node("Canvas",
         {BrassButton("A", "Buy", "coin").Anchor(0, 0), Node("", {spilling}).Size(400).Clipped()})
        .Ground(Color::Rgb(0xFF0000))
        .With<Canvas>();
  });
  game.engine().Draw();
  const Bitmap& frame = dynamic_cast<ImageSurface&>(*game.host.surface).Frame();
  EXPECT_EQ(frame.At(200, 160), (Pixel{0, 255, 0, 255}));
  // The green node is far larger than its parent, so red here shows that it was clipped; the next
  // pixel to the left lies in the dark bar beside the canvas.
  EXPECT_EQ(frame.At(115, 160), (Pixel{255, 0, 0, 255}));
  EXPECT_LT(frame.At(105, 160)[0], 20);
  // A draw call has one clip, so the clipped node needs its own; the ground and the whole button
  // must share the other.
  EXPECT_EQ(game.engine().DrawCalls(), 2);
}

}  // namespace
}  // namespace rv
