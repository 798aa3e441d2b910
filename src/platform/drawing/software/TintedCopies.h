#pragma once

#include <SDL.h>

#include <compare>
#include <cstdint>
#include <map>
#include <vector>

#include "platform/drawing/Surface.h"
#include "platform/drawing/software/SoftwareQuads.h"

namespace rv {

/// Parts of textures kept already multiplied by the colour they are drawn in. The software
/// renderer copies a plain picture several times faster than it tints or fades one on the way,
/// and the world's light, which tints most of it, changes slowly.
class TintedCopies {
 public:
  explicit TintedCopies(SDL_Renderer* renderer) : renderer_(renderer) {}
  TintedCopies(const TintedCopies&) = delete;
  TintedCopies& operator=(const TintedCopies&) = delete;
  ~TintedCopies();

  /// The copy to draw `quad` from, which is then changed to draw it in white; null where
  /// the quad is not an upright, tinted one over whole texels.
  SDL_Texture* Find(int texture, const Texels& texels, Quad& quad);
  /// Where the pixels of a texture change, or it goes.
  void Forget(int texture, const SDL_Rect& area);
  /// Once a frame: lets go of copies that were not drawn for a while.
  void Age();

 private:
  struct Key {
    int texture, x, y, w, h;
    auto operator<=>(const Key&) const = default;
  };
  struct Copy {
    SDL_Texture* texture = nullptr;
    Pixel tint{};
    /// What the copy is drawn with; below opaque where its own pixels are.
    std::uint8_t alpha = 255;
    int frame = 0;
  };

  Copy& InLight(std::vector<Copy>& copies, const Pixel& tint);
  void Make(Copy& copy, const Key& key, const Texels& texels, const Pixel& tint);

  SDL_Renderer* renderer_;
  /// A part may be drawn in more than one light in a frame, such as a bar's corner in its track
  /// and in its filling.
  std::map<Key, std::vector<Copy>> copies_;
  int frame_ = 0;
};

}  // namespace rv
