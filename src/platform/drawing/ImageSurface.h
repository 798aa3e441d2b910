#pragma once

#include <map>
#include <string>

#include "platform/drawing/Surface.h"

namespace rv {

/// Draws into memory, with the filtering of a graphics card, so that a screenshot taken with no
/// display shows what the window would.
class ImageSurface : public Surface {
 public:
  void CreateTexture(int texture, int width, int height) override;
  void Upload(int texture, int x, int y, const Bitmap& bitmap) override;
  void DestroyTexture(int texture) override { textures_.erase(texture); }
  void Clear(int width, int height, Pixel ground) override { frame_ = {width, height, ground}; }
  void Draw(int texture, const Rect& clip, std::span<const Quad> quads) override;

  const Bitmap& Frame() const { return frame_; }
  [[nodiscard]] bool SavePng(const std::string& file);

 private:
  void DrawQuad(const Bitmap& texture, const Rect& clip, const Quad& quad);

  std::map<int, Bitmap> textures_;
  Bitmap frame_;
};

}  // namespace rv
