#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"

namespace rv {

enum class Font { Body, Bold, Title };

/// In ems.
inline constexpr double kLineHeight = 1.2;

/// Sizes are the em in layout units.
struct TextStyle {
  Font font = Font::Body;
  double size = 44;
  /// It shrinks to fit, but no further than this: 12 pixels in a window 540 wide.
  double smallest = 32;
  /// Breaks lines at blanks. A line feed always breaks one.
  bool wraps = false;
  /// With `wraps`, it shrinks on one line as far as `smallest` allows before it breaks any.
  bool oneLineFirst = false;

  bool operator==(const TextStyle&) const = default;
};

struct Letter {
  char32_t character;
  double size;
  /// Set by a colour tag.
  std::optional<Color> color;
  /// From the start of its line and the top of the block.
  Vec2 baseline;
  double lineWidth = 0;
};

struct TextBlock {
  std::vector<Letter> letters;
  Vec2 size;
  bool overflows = false;
};

/// At the largest size, up to the style's, at which the text fits the room.
TextBlock LayOutText(std::string_view text, const TextStyle& style, Vec2 room);
std::string WithoutTags(std::string_view text);

}  // namespace rv
