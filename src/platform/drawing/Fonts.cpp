/*
 * Measures and draws glyphs with SDL_ttf. Advances and kernings are taken once at a large fixed
 * size, cached as shares of the font size, and so serve any size. Render draws a glyph kPhases
 * times too large and averages it down, which gives soft edges and lets `phase` shift it by parts
 * of a pixel. The two jobs use separate handles on the same file, because drawing changes the size
 * of its own.
 */
#include "platform/drawing/Fonts.h"

#include <SDL_ttf.h>

#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "platform/base/Maths.h"

namespace rv {
namespace {

constexpr std::array kFiles{"/Cabin-Medium.otf", "/Cabin-Bold.otf", "/RobotoSlab-Bold.otf"};
// At this size an advance of 512 pixels is stored as 0.512.
constexpr int kMeasuringSize = 1000;
/// Room around a glyph, so that its soft edge is not cut.
constexpr int kRim = 1;

using FontFile = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

FontFile Open(const std::string& file) {
  FontFile font(TTF_OpenFont(file.c_str(), kMeasuringSize), TTF_CloseFont);
  if (!font) throw std::runtime_error("cannot open the font " + file);
  // Hinting would bend outlines to the pixel grid of one size, and the measures would not scale.
  TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
  return font;
}

/// The width between two bars, whose own overhang cancels out.
int BarredWidth(TTF_Font* font, std::initializer_list<char32_t> characters) {
  std::vector<Uint16> text{'|'};
  for (const char32_t character : characters) text.push_back(static_cast<Uint16>(character));
  text.insert(text.end(), {'|', 0});
  int width = 0;
  TTF_SizeUNICODE(font, text.data(), &width, nullptr);
  return width;
}

/// Averages squares of `factor` pixels. `origin` is the source pixel at the result's corner.
Bitmap Shrink(const SDL_Surface& source, int factor, int originX, int originY, int width,
              int height) {
  Bitmap result(width, height);
  std::vector<int> sums(result.pixels.size());
  // Only the overlap with the source is visited; what lies outside it counts as empty.
  for (int y = std::max(0, originY); y < std::min(source.h, originY + height * factor); ++y) {
    const auto* row = static_cast<const std::uint8_t*>(source.pixels) + y * source.pitch;
    for (int x = std::max(0, originX); x < std::min(source.w, originX + width * factor); ++x) {
      sums[(y - originY) / factor * width + (x - originX) / factor] += row[x];
    }
  }
  for (std::size_t i = 0; i < sums.size(); ++i) {
    // Divides by the full square even at the borders, so a partly covered pixel comes out fainter.
    // Only the fourth channel is written.
    result.pixels[i][3] = static_cast<std::uint8_t>(sums[i] / (factor * factor));
  }
  return result;
}

// Rounds down below zero too: -1 by 4 is -1, where int division gives 0.
int FloorDivide(int value, int by) { return Saturate(std::floor(1.0 * value / by)); }

}  // namespace

struct Fonts::Face {
  FontFile measuring;
  FontFile drawing;
  int drawingSize = 0;
  std::unordered_map<char32_t, double> advances{};
  std::unordered_map<std::uint64_t, double> kernings{};
};

Fonts::Fonts(const std::string& folder) {
  TTF_Init();
  for (std::size_t i = 0; i < faces_.size(); ++i) {
    faces_[i].reset(new Face{Open(folder + kFiles[i]), Open(folder + kFiles[i])});
  }
}

Fonts::~Fonts() {
  // The fonts have to be closed before the library shuts down.
  faces_ = {};
  TTF_Quit();
}

double Fonts::Advance(Font font, char32_t character) {
  Face& face = Of(font);
  // A new entry starts at 0 and is filled below; later calls find it and measure nothing.
  const auto [entry, isNew] = face.advances.try_emplace(character);
  if (isNew) {
    int advance = 0;
    TTF_GlyphMetrics32(face.measuring.get(), character, nullptr, nullptr, nullptr, nullptr,
                       &advance);
    entry->second = 1.0 * advance / kMeasuringSize;
  }
  return entry->second;
}

// These fonts keep their kerning where only the shaper finds it, so pairs are measured as texts.
double Fonts::Kerning(Font font, char32_t first, char32_t second) {
  Face& face = Of(font);
  // Both characters share one key, the first in the upper 32 bits, so the order of a pair counts.
  const auto [entry, isNew] = face.kernings.try_emplace(std::uint64_t{first} << 32 | second);
  if (isNew && first != U'f') {  // After an f the shaper would make a ligature.
    TTF_Font* file = face.measuring.get();
    // Takes the single widths off the pair's and adds the bars back, as they were taken off once
    // too often. With bars of 200, glyphs of 600 and 500 and a pair of 1260, this is 1260 - 800 -
    // 700 + 200 = -40, stored as -0.04.
    const int change = BarredWidth(file, {first, second}) - BarredWidth(file, {first}) -
                       BarredWidth(file, {second}) + BarredWidth(file, {});
    entry->second = 1.0 * change / kMeasuringSize;
  }
  return entry->second;
}

GlyphImage Fonts::Render(Font font, char32_t character, double pixelSize, int phase) {
  Face& face = Of(font);
  TTF_Font* file = face.drawing.get();
  const int size = std::max(1, Saturate(std::round(pixelSize * kPhases)));
  // The size is set only when it differs from the last one drawn with this face.
  if (std::exchange(face.drawingSize, size) != size) TTF_SetFontSize(file, size);
  int left = 0, right = 0, bottom = 0, top = 0;
  TTF_GlyphMetrics32(file, character, &left, &right, &bottom, &top, nullptr);
  SDL_Surface* large =
      TTF_RenderGlyph32_Shaded(file, character, {255, 255, 255, 255}, {0, 0, 0, 255});
  if (!large) return {};
  // The corner is counted in final pixels from the pen. Metrics grow upwards and the image
  // downwards, hence the minus signs for y.
  const int x = FloorDivide(left + phase, kPhases) - kRim;
  const int y = FloorDivide(-top, kPhases) - kRim;
  const int width = FloorDivide(right + phase, kPhases) + 1 + kRim - x;
  const int height = FloorDivide(-bottom, kPhases) + 1 + kRim - y;
  // The pen's place in the large surface: a glyph reaching left of the pen pushes it to the right.
  const int penX = std::max(0, -left);
  const int penY = std::max(TTF_FontAscent(file), top);
  // Turns the corner back into source pixels. Were kPhases 4, a `left` of -3 and a phase of 1
  // would give x = -2, penX = 3 and a start at -6, so source column 0 lands in column 1, just
  // inside the rim.
  GlyphImage image{
      Shrink(*large, kPhases, penX - phase + x * kPhases, penY + y * kPhases, width, height),
      {x, y}};
  SDL_FreeSurface(large);
  return image;
}

}  // namespace rv
