/*
 * Turns pictures, sprites, rounded boxes and glyphs into textured quads and hands them to the
 * surface in batches. A draw method first rejects what is hidden, then gets a patch from the
 * cache, rasterised for the current sharpness, and passes it to Emit, directly or as nine slices.
 * Emit shades the colours and flushes when the texture or the clip changes. Callers set the public
 * state between draws. BeginFrame resets it, and EndFrame must follow the last draw, or the final
 * batch stays behind.
 */
#include "platform/drawing/Painter.h"

#include "platform/base/Maths.h"
#include "platform/drawing/TextureCache.h"
#include "platform/storage/Resources.h"

namespace rv {
namespace {

constexpr Pixel kLetterbox{11, 14, 16, 255};
constexpr int kWidestRaster = 4096;

}  // namespace

Painter::Painter(Surface& surface)
    : surface_(surface), cache_(std::make_unique<TextureCache>(surface)) {}

Painter::~Painter() = default;

void Painter::BeginFrame(const View& view) {
  cache_->BeginFrame(view.Scale());
  surface_.Clear(view.width, view.height, kLetterbox);
  drawCalls_ = 0;
  // The clip starts as the canvas in pixels, so whatever lies outside it keeps the letterbox
  // colour.
  state = {view.ToPixels(), view.Scale(), view.ToPixels().Bounds(kCanvas), {}, {}, false};
}

bool Painter::AtRest() const {
  const Transform& t = state.transform;
  // Sharpness is a single number, so an object scaled unevenly or mirrored is not at rest, nor is
  // one that a pose or a press has resized, since those change the transform alone.
  return t.across.y == 0 && t.down.x == 0 && std::abs(t.across.x - state.sharpness) < 1e-6 &&
         std::abs(t.down.y - state.sharpness) < 1e-6;
}

Rect Painter::Snapped(const Rect& area) const {
  if (!AtRest()) return area;
  // The edges are rounded, not the position and size, so areas that share an edge still meet. At
  // sharpness 2 and origin 0, x = 1.3 and w = 2 cover pixels 2.6 to 6.6, which become 3 to 7, or x
  // = 1.5 and w = 2. An area thinner than a pixel may round to nothing, which Emit drops.
  const Rect pixels = state.transform.Bounds(area);
  const Vec2 low(std::round(pixels.x), std::round(pixels.y));
  const Vec2 high(std::round(pixels.Right()), std::round(pixels.Bottom()));
  const Vec2 corner = (low - state.transform.origin) * (1 / state.sharpness);
  const Vec2 size = (high - low) * (1 / state.sharpness);
  return {corner.x, corner.y, size.x, size.y};
}

bool Painter::Hidden(const Transform& transform, const Rect& area) const {
  return state.tint.a <= 0 || transform.Bounds(area).Intersection(state.clip).Empty();
}

const Patch& Painter::PatchOf(const Picture& picture, double width) {
  // Whole pixels let nearly equal sizes share a raster: 99.6 and 100.3 both ask for 100.
  const int pixels = Saturate(std::round(width * state.sharpness));
  return cache_->PictureAt(picture, std::clamp(pixels, 1, kWidestRaster));
}

void Painter::DrawPicture(const Picture& picture, const Rect& area, Color color) {
  if (color.a <= 0 || Hidden(state.transform, area)) return;
  // The raster keeps the picture's proportions, so it is made wide enough for both sides: a 100 by
  // 50 picture in a 60 by 60 area asks for max(60, 120) = 120, which is 60 high.
  const Patch& patch = PatchOf(picture, std::max(area.w, area.h * picture.size.x / picture.size.y));
  Rect target = Snapped(area);
  // Within a pixel of its raster it is drawn pixel for pixel, which is sharpest.
  const Vec2 exact = patch.size * (1 / state.sharpness);
  const Vec2 off = (exact - area.Size()) * state.sharpness;
  if (AtRest() && std::abs(off.x) <= 1 && std::abs(off.y) <= 1) {
    target = {target.x, target.y, exact.x, exact.y};
  }
  Emit(patch.texture, patch.area, state.transform, target, color * state.light,
       color * state.light);
}

void Painter::DrawSprite(const Picture& picture, Vec2 centre, Vec2 scale, double degrees,
                         Color color) {
  // The area below is centred on the origin, so the sprite turns and grows about its middle. The
  // scale stays out of the raster's width, so an animation needs no new raster for each step.
  const Transform transform = state.transform * Transform::About({}, scale, degrees, centre);
  const Rect area{-picture.size.x / 2, -picture.size.y / 2, picture.size.x, picture.size.y};
  if (color.a <= 0 || Hidden(transform, area)) return;
  const Patch& patch = PatchOf(picture, area.w);
  Emit(patch.texture, patch.area, transform, area, color * state.light, color * state.light);
}

void Painter::DrawSliced(const Picture& picture, const Rect& area, double corner, Color color) {
  if (Hidden(state.transform, area)) return;
  // The patch has as many pixels to a unit as the screen at rest, so one corner length in pixels
  // serves for both.
  Slices(PatchOf(picture, picture.size.x), std::round(corner * state.sharpness), Snapped(area),
         color * state.light, color * state.light);
}

int Painter::RadiusInPixels(const Rect& area, double radius) const {
  // The 0.01 keeps a half side that falls just short of a whole number from losing a pixel. A 20
  // by 10 area at sharpness 2 allows 10 pixels, so a radius of 8 units, 16 pixels, is cut to 10.
  const double largest = std::floor(std::min(area.w, area.h) / 2 * state.sharpness + 0.01);
  return Saturate(std::min(std::round(radius * state.sharpness), largest));
}

void Painter::Fill(const Rect& area, Color top, Color bottom, double radius) {
  if ((top.a <= 0 && bottom.a <= 0) || Hidden(state.transform, area)) return;
  const Rect target = Snapped(area);
  const int corner = RadiusInPixels(target, radius);
  if (corner > 0) return Slices(cache_->Rounded(corner, 0), corner, target, top, bottom);
  const Patch& disc = cache_->Rounded(2, 0);
  // A source without width or height makes the whole area sample one point in the solid middle, so
  // a square fill has no soft edge.
  const Vec2 solid = disc.area.Centre();
  Emit(disc.texture, {solid.x, solid.y, 0, 0}, state.transform, target, top, bottom);
}

void Painter::Outline(const Rect& area, Color color, double radius, double width) {
  if (color.a <= 0 || Hidden(state.transform, area)) return;
  const Rect target = Snapped(area);
  const double line = std::max(1.0, width * state.sharpness);
  // The corner slice must hold the line's full thickness and its soft edge, even on a square box,
  // or the line would reach into the stretched middle. A line of 2 pixels needs a corner of at
  // least 3.
  const int corner = std::max(RadiusInPixels(target, radius), Saturate(std::ceil(line + 0.5)));
  Slices(cache_->Rounded(corner, line), corner, target, color, color);
}

void Painter::Slices(const Patch& patch, double cornerPixels, const Rect& area, Color top,
                     Color bottom) {
  if (area.Empty()) return;
  // Corners shrink to half the area at most, so they never overlap. At exactly half, the middle
  // slices have no size and Emit drops them.
  const double corner = std::min({cornerPixels / state.sharpness, area.w / 2, area.h / 2});
  const std::array xs{area.x, area.x + corner, area.Right() - corner, area.Right()};
  const std::array ys{area.y, area.y + corner, area.Bottom() - corner, area.Bottom()};
  const Vec2 texel(patch.area.w / patch.size.x, patch.area.h / patch.size.y);
  // The stretched middle keeps half a pixel clear of the corners, whose edge would smear into it.
  const auto span = [cornerPixels](std::size_t index, double length) {
    // Gives start and length in the patch's pixels. A rounded patch of radius 8 is 18 wide, so its
    // middle starts at 8.5 and is 18 - 16 - 1 = 1 long.
    if (index == 1) return Vec2(cornerPixels + 0.5, length - 2 * cornerPixels - 1);
    return Vec2(index == 0 ? 0 : length - cornerPixels, cornerPixels);
  };
  for (std::size_t row = 0; row < 3; ++row) {
    const Vec2 v = span(row, patch.size.y) * texel.y;
    // Each row takes its share of the whole gradient, so the colours run on unbroken from one row
    // to the next.
    const Color upper = Lerp(top, bottom, (ys[row] - area.y) / area.h);
    const Color lower = Lerp(top, bottom, (ys[row + 1] - area.y) / area.h);
    for (std::size_t column = 0; column < 3; ++column) {
      const Vec2 u = span(column, patch.size.x) * texel.x;
      Emit(patch.texture, {patch.area.x + u.x, patch.area.y + v.x, u.y, v.y}, state.transform,
           {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]}, upper, lower);
    }
  }
}

void Painter::DrawGlyph(Font font, char32_t character, double size, Vec2 baseline, Color color) {
  // A generous square around the pen stands in for the glyph's true bounds, which are known only
  // once it has been rendered.
  if (Hidden(state.transform, Rect{baseline.x, baseline.y, 0, 0}.Grown(size * 1.2))) return;
  const double unit = 1 / state.sharpness;
  int phase = 0;
  if (AtRest()) {
    const Vec2 pen = state.transform.Apply(baseline);
    // The pen's fraction across goes into the raster and the rest onto a whole pixel: at x = 10.6
    // the glyph is drawn at 10 with phase 2, from 0.6 * 4 = 2.4. Upwards and downwards there are
    // no phases, so the baseline is simply rounded.
    const Vec2 whole(std::floor(pen.x), std::round(pen.y));
    phase = Saturate((pen.x - whole.x) * Fonts::kPhases);
    baseline = baseline + (whole - pen) * unit;
  }
  const Patch& patch = cache_->Glyph(font, character, size * state.sharpness, phase);
  const Vec2 corner = baseline + patch.offset * unit;
  Emit(patch.texture, patch.area, state.transform,
       {corner.x, corner.y, patch.size.x * unit, patch.size.y * unit}, color, color);
}

Pixel Painter::Shade(Color color) const {
  if (state.dimmed) {
    const float grey = 0.3f * color.r + 0.55f * color.g + 0.15f * color.b;
    // The colour goes most of the way to its own grey and is then darkened: pure red has a grey of
    // 0.3 and ends near (0.24, 0.16, 0.17). The tint comes afterwards, so it still fades a dimmed
    // control.
    color = Lerp(color, {grey, grey, grey, color.a}, 0.85) * Color{0.6f, 0.63f, 0.66f, 1};
  }
  color = color * state.tint;
  const auto byte = [](float part) { return Saturate<std::uint8_t>(part * 255 + 0.5); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

void Painter::Emit(int texture, const Rect& source, const Transform& transform, const Rect& area,
                   Color top, Color bottom) {
  if (area.Empty()) return;
  // This must come before the two assignments below, because Flush draws with the old texture and
  // clip.
  if (texture != batchTexture_ || state.clip != batchClip_) Flush();
  batchTexture_ = texture;
  batchClip_ = state.clip;
  const auto vertex = [&](double across, double down, Pixel color) {
    const Vec2 at = transform.Apply({area.x + area.w * across, area.y + area.h * down});
    return Vertex{static_cast<float>(at.x), static_cast<float>(at.y), color,
                  static_cast<float>(source.x + source.w * across),
                  static_cast<float>(source.y + source.h * down)};
  };
  const Pixel upper = Shade(top);
  const Pixel lower = top == bottom ? upper : Shade(bottom);
  batch_.push_back(
      {vertex(0, 0, upper), vertex(1, 0, upper), vertex(1, 1, lower), vertex(0, 1, lower)});
}

void Painter::Flush() {
  if (batch_.empty()) return;
  // Opposite edges are rounded separately, so clips that touch still touch in whole pixels.
  const Vec2 corner(std::round(batchClip_.x), std::round(batchClip_.y));
  surface_.Draw(batchTexture_,
                {corner.x, corner.y, std::round(batchClip_.Right()) - corner.x,
                 std::round(batchClip_.Bottom()) - corner.y},
                batch_);
  batch_.clear();
  ++drawCalls_;
}

}  // namespace rv
