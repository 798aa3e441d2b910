/*
 * Keeps rasterised pictures, rounded shapes and glyphs in a map, each under a key packed from the
 * request. Lookups go through Find, which on a miss has the bitmap made and stored: on an atlas
 * shelf where ShelfFor finds room, otherwise in a texture of its own. BeginFrame counts the frames
 * by which patches age and is where they are dropped, so a returned reference must not be kept
 * past its next call.
 */
#include "platform/drawing/TextureCache.h"

#include <utility>

#include "platform/base/Maths.h"
#include "platform/drawing/Rasters.h"

namespace rv {
namespace {

constexpr int kAtlas = 0;
constexpr int kAtlasSide = 2048;
// Compared with a bitmap's size plus its apron: a side of 298 pixels still goes into the atlas,
// 299 does not.
constexpr int kLargestInAtlas = 300;
constexpr long long kFramesKeptUnused = 600;

/// Repeats the outermost pixels once more, so that filtering takes nothing from a neighbour.
Bitmap WithApron(const Bitmap& bitmap) {
  Bitmap padded(bitmap.width + 2, bitmap.height + 2);
  for (int y = 0; y < padded.height; ++y) {
    for (int x = 0; x < padded.width; ++x) {
      padded.At(x, y) = bitmap.At(std::clamp(x - 1, 0, bitmap.width - 1),
                                  std::clamp(y - 1, 0, bitmap.height - 1));
    }
  }
  return padded;
}

// Held to 16 bits, so that the fields of a key cannot run into each other; 10.3 gives 41.
std::uint64_t Quarters(double pixels) { return Saturate<std::uint16_t>(std::round(pixels * 4)); }

}  // namespace

TextureCache::TextureCache(Surface& surface) : surface_(surface) {
  surface_.CreateTexture(kAtlas, kAtlasSide, kAtlasSide);
}

void TextureCache::BeginFrame(double scale) {
  const bool rescaled = std::exchange(scale_, scale) != scale;
  // The exchange stands first so that the flag is cleared even when the scale has changed too.
  const bool emptiesAtlas = std::exchange(atlasFull_, false) || rescaled;
  if (++frame_ % 60 != 0 && !emptiesAtlas) return;
  // Shelves and atlas patches go together: a patch left behind would show whatever is uploaded
  // over it.
  if (emptiesAtlas) shelves_.clear();
  std::erase_if(patches_, [&](const auto& entry) {
    const Patch& patch = entry.second;
    if (patch.texture == kAtlas) return emptiesAtlas;
    // With a sweep at every 60th frame, an unused texture goes after 600 to 659 frames.
    if (!rescaled && frame_ - patch.lastUsed < kFramesKeptUnused) return false;
    surface_.DestroyTexture(patch.texture);
    return true;
  });
}

template <class Make>
const Patch& TextureCache::Find(const Key& key, const Make& make) {
  auto entry = patches_.find(key);
  if (entry == patches_.end()) entry = patches_.emplace(key, make()).first;
  entry->second.lastUsed = frame_;
  return entry->second;
}

const Patch& TextureCache::PictureAt(const Picture& picture, int width) {
  return Find({&picture, static_cast<std::uint64_t>(width)},
              [&] { return Store(RasterisePicture(picture, width)); });
}

const Patch& TextureCache::Rounded(int radius, double line) {
  return Find({nullptr, Quarters(radius) << 16 | Quarters(line)},
              [&] { return Store(RasteriseRounded(radius, line)); });
}

const Patch& TextureCache::Glyph(Font font, char32_t character, double pixelSize, int phase) {
  // Counted from 1, which keeps the key's top 16 bits apart from those of Rounded, where they are
  // 0.
  const auto face = static_cast<std::uint64_t>(font) * Fonts::kPhases + phase + 1;
  return Find({nullptr, face << 48 | Quarters(pixelSize) << 32 | character}, [&] {
    const GlyphImage image = Fonts::Current().Render(font, character, pixelSize, phase);
    Patch patch = image.bitmap.pixels.empty() ? Patch() : Store(image.bitmap);
    patch.offset = image.offset;
    return patch;
  });
}

TextureCache::Shelf* TextureCache::ShelfFor(int width, int height) {
  if (width > kLargestInAtlas || height > kLargestInAtlas) return nullptr;
  // A height of 21 becomes 24, and shelves from 24 to 36 high will take it.
  const int rounded = (height + 7) / 8 * 8;
  for (Shelf& shelf : shelves_) {
    const bool suits = shelf.height >= rounded && shelf.height <= rounded * 3 / 2;
    if (suits && shelf.used + width <= kAtlasSide) return &shelf;
  }
  const int top = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
  if (top + rounded <= kAtlasSide) return &shelves_.emplace_back(Shelf{top, rounded, 0});
  // Has the next BeginFrame empty the atlas; until then, what finds no shelf gets its own texture.
  atlasFull_ = true;
  return nullptr;
}

Patch TextureCache::Store(const Bitmap& bitmap) {
  const Vec2 size(bitmap.width, bitmap.height);
  Shelf* shelf = ShelfFor(bitmap.width + 2, bitmap.height + 2);
  if (!shelf) {
    surface_.CreateTexture(++lastTexture_, bitmap.width, bitmap.height);
    surface_.Upload(lastTexture_, 0, 0, bitmap);
    return {lastTexture_, {0, 0, 1, 1}, size, {}};
  }
  const int x = std::exchange(shelf->used, shelf->used + bitmap.width + 2);
  surface_.Upload(kAtlas, x, shelf->y, WithApron(bitmap));
  constexpr double kTexel = 1.0 / kAtlasSide;
  return {kAtlas,
          {(x + 1) * kTexel, (shelf->y + 1) * kTexel, size.x * kTexel, size.y * kTexel},
          size,
          {}};
}

}  // namespace rv
