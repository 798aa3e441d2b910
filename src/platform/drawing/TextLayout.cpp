/*
 * Breaks tagged text into lines and places its letters, shrinking them until they fit the room.
 * The text is parsed once into letters with their own size and colour. For each size tried, a copy
 * is scaled, FillLine sets the positions across and decides where a line ends, and AppendLine sets
 * the baseline and adds the visible letters to the block.
 */
#include "platform/drawing/TextLayout.h"

#include <charconv>
#include <span>

#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"
#include "platform/drawing/Fonts.h"

namespace rv {
namespace {

// In ems. The baseline lies where capitals come out in the middle of the line.
constexpr double kBaseline = 0.95;
/// A line's empty top and bottom may lie outside the room.
constexpr double kLeading = 0.22;

/// Takes a known tag off the front of the text, and gives what stood between its brackets.
std::optional<std::string_view> TakeTag(std::string_view& text) {
  if (!text.starts_with('<')) return std::nullopt;
  const auto end = text.find('>');
  const std::string_view tag = text.substr(1, end - 1);
  const bool known =
      tag.starts_with("color=#") || tag.starts_with("size=") || tag == "/color" || tag == "/size";
  // An unknown or unclosed tag leaves the text untouched, so its bracket is shown as an ordinary
  // character. Without a closing bracket the tag above is merely the rest of the text.
  if (end == std::string_view::npos || !known) return std::nullopt;
  text.remove_prefix(end + 1);
  return tag;
}

Color ParseColor(std::string_view hex) {
  std::uint32_t bits = 0;
  // Reading stops at the first character that is not a hex digit; if there is none at all, bits
  // stays 0.
  std::from_chars(hex.data(), hex.data() + hex.size(), bits, 16);
  return hex.size() == 8 ? Color::Rgba(bits) : Color::Rgb(bits);
}

std::vector<Letter> ParseLetters(std::string_view text, double size) {
  constexpr double kLargest = 400;
  std::vector<Letter> letters;
  // Both lists are stacks whose first entry is the style's own and is never popped, so a stray
  // closing tag vanishes without effect. No colour means that no tag has set one.
  std::vector<std::optional<Color>> colors{std::nullopt};
  std::vector<double> sizes{size};
  while (!text.empty()) {
    const auto tag = TakeTag(text);
    if (!tag) {
      letters.push_back({TakeCharacter(text), sizes.back(), colors.back(), {}});
    } else if (tag->starts_with("color")) {
      colors.emplace_back(ParseColor(tag->substr(tag->find('#') + 1)));
    } else if (tag->starts_with("size")) {
      // A size that cannot be read falls back to the style's, not to that of the enclosing tag.
      // 900 becomes 400.
      const double asked = ParseDouble(tag->substr(tag->find('=') + 1)).value_or(size);
      sizes.push_back(std::clamp(asked, 1.0, kLargest));
    } else if (*tag == "/color" && colors.size() > 1) {
      colors.pop_back();
    } else if (*tag == "/size" && sizes.size() > 1) {
      sizes.pop_back();
    }
  }
  return letters;
}

/// Spaces letters along a line until it is full, and says how many it took.
std::size_t FillLine(std::span<Letter> letters, const TextStyle& style, double width) {
  Fonts& fonts = Fonts::Current();
  std::size_t afterBlank = 0;
  double pen = 0;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    Letter& letter = letters[i];
    // The line break counts as part of its line. At least one letter is taken every time, which is
    // what ends the loop in LayOutAt.
    if (letter.character == U'\n') return i + 1;
    if (i > 0)
      pen += fonts.Kerning(style.font, letters[i - 1].character, letter.character) * letter.size;
    letter.baseline.x = pen;
    pen += fonts.Advance(style.font, letter.character) * letter.size;
    if (letter.character == U' ') {
      afterBlank = i + 1;
    } else if (style.wraps && pen > width + 0.01 && afterBlank > 0) {
      // In "ab cd", if d passes the width, 3 letters are taken and c starts the next line, where
      // its position is set anew. A word with no blank before it runs on past the width. Blanks
      // themselves never cause a break.
      return afterBlank;
    }
  }
  return letters.size();
}

void AppendLine(std::span<Letter> line, Font font, TextBlock& block) {
  const auto shows = [](const Letter& letter) { return letter.character > U' '; };
  double em = 0;
  double width = 0;
  for (const Letter& letter : line) {
    // Blanks count towards the height, so an empty line still takes up room, but not towards the
    // width when they end a line.
    em = std::max(em, letter.size);
    if (!shows(letter)) continue;
    width = letter.baseline.x + Fonts::Current().Advance(font, letter.character) * letter.size;
  }
  for (Letter& letter : line) {
    // The block's height so far is this line's top, so it may only grow after this loop. At size
    // 20 the first baseline lies at 19.
    letter.baseline.y = block.size.y + em * kBaseline;
    letter.lineWidth = width;
    if (shows(letter)) block.letters.push_back(letter);
  }
  block.size = {std::max(block.size.x, width), block.size.y + em * kLineHeight};
}

TextBlock LayOutAt(std::vector<Letter> letters, const TextStyle& style, double size, Vec2 room) {
  // Tagged sizes shrink in proportion: when a style of 40 is tried at 30, letters tagged 20 become
  // 15.
  for (Letter& letter : letters) letter.size *= size / style.size;
  TextBlock block;
  for (std::span<Letter> rest = letters; !rest.empty();) {
    const std::size_t count = FillLine(rest, style, room.x);
    AppendLine(rest.first(count), style.font, block);
    rest = rest.subspan(count);
  }
  block.overflows = block.size.x > room.x + 0.5 || block.size.y > room.y + size * kLeading;
  return block;
}

}  // namespace

TextBlock LayOutText(std::string_view text, const TextStyle& style, Vec2 room) {
  if (style.wraps && style.oneLineFirst) {
    TextStyle oneLine = style;
    oneLine.wraps = false;
    // One line is tried at every size down to the smallest before any wrapping, so small text on
    // one line wins over larger text on two. With wraps off, the call does not come back here.
    TextBlock block = LayOutText(text, oneLine, room);
    if (!block.overflows) return block;
  }
  // Few distinct sizes keep the glyph cache small.
  constexpr double kShrink = 0.94;
  const std::vector<Letter> letters = ParseLetters(text, style.size);
  // From 40 the sizes go 37, 34, 31 and so on. The smallest is returned even if it overflows, and
  // the block says so.
  for (double size = style.size;; size = std::max(style.smallest, std::floor(size * kShrink))) {
    TextBlock block = LayOutAt(letters, style, size, room);
    if (!block.overflows || size <= style.smallest) return block;
  }
}

std::string WithoutTags(std::string_view text) {
  std::string plain;
  while (!text.empty()) {
    // Using the same test as the layout keeps unknown tags in the text here too. Copying byte by
    // byte leaves UTF-8 whole, since a bracket's byte never occurs inside a longer character.
    if (TakeTag(text)) continue;
    plain += text.front();
    text.remove_prefix(1);
  }
  return plain;
}

}  // namespace rv
