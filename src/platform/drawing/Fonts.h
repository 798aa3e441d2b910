#pragma once

#include <array>
#include <memory>

#include "platform/drawing/Surface.h"
#include "platform/drawing/TextLayout.h"

namespace rv {

struct GlyphImage {
  Bitmap bitmap;
  /// Of the bitmap's top left corner from the pen on the baseline, in pixels.
  Vec2 offset;
};

/// The typefaces. Measures are in ems and unhinted, so a text breaks alike at every window size.
class Fonts {
 public:
  /// Glyphs are drawn at this many places between two pixels, which keeps small text even.
  static constexpr int kPhases = 4;

  /// Throws when a font is missing.
  explicit Fonts(const std::string& folder);
  ~Fonts();

  /// The running engine's.
  static Fonts& Current();

  double Advance(Font font, char32_t character);
  double Kerning(Font font, char32_t first, char32_t second);
  GlyphImage Render(Font font, char32_t character, double pixelSize, int phase);

 private:
  struct Face;

  Face& Of(Font font) { return *faces_[static_cast<std::size_t>(font)]; }

  std::array<std::unique_ptr<Face>, 3> faces_;
};

}  // namespace rv
