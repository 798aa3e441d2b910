/*
 * Measures and draws tagged text, keeping three finished layouts so that asking again costs only a
 * comparison. Natural sizes come from layouts with practically endless room, while drawing and the
 * overflow test share the one fitted to the padded rectangle.
 */
#include "platform/widgets/Label.h"

#include "platform/drawing/Painter.h"

namespace rv {
namespace {

constexpr double kBoundless = 1e6;

}  // namespace

std::string Label::PlainText() const { return WithoutTags(text); }

const TextBlock& Label::LaidOut(Cached& cached, Vec2 room) {
  // The initial room of -1, -1 matches no real one, so the first call lays out. The returned
  // reference shows new contents once the same cache is refilled.
  if (cached.room != room || cached.style != style || cached.text != text) {
    cached = {text, style, room, LayOutText(text, style, room)};
  }
  return cached.block;
}

Rect Label::Room() const {
  return Rect{0, 0, Owner().rect.w, Owner().rect.h}.Inset(Owner().box.padding);
}

bool Label::Overflows() { return LaidOut(fitted_, Room().Size()).overflows; }

double Label::NaturalWidth() { return LaidOut(unbounded_, {kBoundless, kBoundless}).size.x; }

double Label::NaturalHeight(double width) {
  const TextBlock& block = style.wraps ? LaidOut(atWidth_, {width, kBoundless})
                                       : LaidOut(unbounded_, {kBoundless, kBoundless});
  // An empty label keeps a line, so that nothing jumps when it gets its text.
  return text.empty() ? style.size * kLineHeight : block.size.y;
}

void Label::Draw(Painter& painter, const Rect&) {
  if (text.empty()) return;
  const Rect room = Room();
  const TextBlock& block = LaidOut(fitted_, room.Size());
  const double top = room.y + (room.h - block.size.y) * align.y;
  const auto drawAll = [&](Vec2 shift, const auto& colorOf) {
    for (const Letter& letter : block.letters) {
      // Each line is aligned by its own width: 100 wide in a room of 300 with align.x 0.5, it
      // starts 100 in.
      const double left = room.x + (room.w - letter.lineWidth) * align.x;
      painter.DrawGlyph(style.font, letter.character, letter.size,
                        letter.baseline + Vec2(left, top) + shift, colorOf(letter));
    }
  };
  // The whole shadow goes first, so that no letter's shadow falls on its neighbour.
  if (shadowColor.a > 0) drawAll({0, 4}, [this](const Letter&) { return shadowColor; });
  if (painter.state.dimmed) {
    // Whatever colours the text has of its own, it takes the one faded look.
    const Painter::Exactly exactly(painter);
    return drawAll({}, [this](const Letter&) { return kFaded.text.WithAlpha(color.a); });
  }
  drawAll({}, [this](const Letter& letter) { return letter.color.value_or(color); });
}

}  // namespace rv
