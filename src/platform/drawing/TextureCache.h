#pragma once

#include <unordered_map>

#include "platform/drawing/Fonts.h"
#include "platform/drawing/Surface.h"

namespace rv {

struct Picture;

/// A bitmap that lies in a texture.
struct Patch {
  int texture = 0;
  /// In shares of the texture.
  Rect area;
  /// Pixels.
  Vec2 size;
  Vec2 offset;
  long long lastUsed = 0;
};

/// Rasterises on first use. Small things share one atlas, so that most of a frame is one batch;
/// large ones get a texture each, which is given up when it has not been drawn for a while.
class TextureCache {
 public:
  explicit TextureCache(Surface& surface);

  /// `scale` is the view's; when it changes, everything is rasterised anew.
  void BeginFrame(double scale);
  const Patch& PictureAt(const Picture& picture, int width);
  const Patch& Rounded(int radius, double line);
  const Patch& Glyph(Font font, char32_t character, double pixelSize, int phase);

 private:
  struct Key {
    const Picture* picture;
    std::uint64_t detail;
    bool operator==(const Key&) const = default;
  };
  struct Hash {
    std::size_t operator()(const Key& key) const {
      return std::hash<const Picture*>()(key.picture) * 31 + key.detail * 0x9E3779B97F4A7C15;
    }
  };
  struct Shelf {
    int y;
    int height;
    int used;
  };

  template <class Make>
  const Patch& Find(const Key& key, const Make& make);
  Patch Store(const Bitmap& bitmap);
  Shelf* ShelfFor(int width, int height);

  Surface& surface_;
  std::unordered_map<Key, Patch, Hash> patches_;
  std::vector<Shelf> shelves_;
  bool atlasFull_ = false;
  int lastTexture_ = 0;
  double scale_ = 0;
  long long frame_ = 0;
};

}  // namespace rv
