#pragma once

#include "platform/drawing/TextLayout.h"
#include "platform/widgets/Widget.h"

namespace rv {

/// A text, which may hold <color=#RRGGBB> and <size=60> tags. It shrinks to fit its rectangle.
/// Setting it is cheap: it is laid out only when it is looked at and has changed.
class Label : public Widget {
 public:
  /// The text without its tags.
  std::string PlainText() const;
  /// It does not fit its rectangle even at the smallest size. Valid after a layout.
  bool Overflows();

  double NaturalWidth() override;
  double NaturalHeight(double width) override;
  void Draw(Painter& painter, const Rect& area) override;

  std::string text;
  TextStyle style;
  Color color;
  /// A copy in this colour is drawn just below the text.
  Color shadowColor = kClear;
  /// 0,0 is top left and 1,1 bottom right.
  Vec2 align{0.5, 0.5};

 private:
  struct Cached {
    std::string text;
    TextStyle style;
    Vec2 room{-1, -1};
    TextBlock block;
  };

  const TextBlock& LaidOut(Cached& cached, Vec2 room);
  Rect Room() const;

  Cached unbounded_;
  Cached atWidth_;
  Cached fitted_;
};

}  // namespace rv
