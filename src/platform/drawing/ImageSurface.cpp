/*
 * Draws textured quads on the processor into one frame in memory. Clear gives the frame its size,
 * so it comes before Draw, and textures are looked up by the caller's number. Draw cuts the clip
 * to the frame; each quad is then walked pixel by pixel, mapped back to its texture, sampled,
 * tinted and blended over what is there, so later quads cover earlier ones.
 */
#include "platform/drawing/ImageSurface.h"

#include <SDL_image.h>

#include "platform/base/Maths.h"

namespace rv {
namespace {

using Sample = std::array<float, 4>;

Sample Bilinear(const Bitmap& texture, float u, float v) {
  // Texel centres lie at halves: with a width of 4, u = 0.5 gives x = 1.5, an even mix of texels 1
  // and 2. The clamp repeats the edge texels beyond the border.
  const float x = std::clamp(u * texture.width - 0.5f, 0.0f, texture.width - 1.0f);
  const float y = std::clamp(v * texture.height - 0.5f, 0.0f, texture.height - 1.0f);
  const int left = static_cast<int>(x);
  const int top = static_cast<int>(y);
  const int right = std::min(left + 1, texture.width - 1);
  const int bottom = std::min(top + 1, texture.height - 1);
  Sample sample;
  for (std::size_t i = 0; i < 4; ++i) {
    const auto across = [&](int row) {
      return Lerp<float>(texture.At(left, row)[i], texture.At(right, row)[i], x - left);
    };
    sample[i] = Lerp(across(top), across(bottom), y - top);
  }
  return sample;
}

/// `down` is how far the pixel lies between the quad's top and bottom colours.
void Blend(Pixel& target, const Sample& sample, const Quad& quad, float down) {
  // Only the two left corners' colours are read, so a quad can shade from top to bottom but not
  // across.
  const auto tinted = [&](std::size_t i) {
    return sample[i] * Lerp<float>(quad[0].color[i], quad[3].color[i], down) / 255;
  };
  const float alpha = tinted(3) / 255;
  for (std::size_t i = 0; alpha > 0 && i < 3; ++i) {
    target[i] = static_cast<std::uint8_t>(Lerp<float>(target[i], tinted(i), alpha) + 0.5f);
  }
}

}  // namespace

void ImageSurface::CreateTexture(int texture, int width, int height) {
  textures_[texture] = Bitmap(width, height);
}

void ImageSurface::Upload(int texture, int x, int y, const Bitmap& bitmap) {
  Bitmap& target = textures_.at(texture);
  for (int row = 0; row < bitmap.height; ++row) {
    std::copy_n(&bitmap.At(0, row), bitmap.width, &target.At(x, y + row));
  }
}

void ImageSurface::Draw(int texture, const Rect& clip, std::span<const Quad> quads) {
  const Rect inside = clip.Intersection({0, 0, 1.0 * frame_.width, 1.0 * frame_.height});
  for (const Quad& quad : quads) DrawQuad(textures_.at(texture), inside, quad);
}

void ImageSurface::DrawQuad(const Bitmap& texture, const Rect& clip, const Quad& quad) {
  const Vec2 corner(quad[0].x, quad[0].y);
  const Vec2 across = Vec2(quad[1].x, quad[1].y) - corner;
  const Vec2 down = Vec2(quad[3].x, quad[3].y) - corner;
  // Signed: a mirrored quad has a negative area and the divisions below still hold; a collapsed
  // one has 0 and is left out.
  const double area = across.x * down.y - across.y * down.x;
  const Rect bounds = Transform{across, down, corner}.Bounds({0, 0, 1, 1}).Intersection(clip);
  if (area == 0 || bounds.Empty()) return;
  for (int y = Saturate(bounds.y); y < bounds.Bottom(); ++y) {
    for (int x = Saturate(bounds.x); x < bounds.Right(); ++x) {
      // Just off the pixel's centre, so that an edge through it belongs to one quad only.
      const Vec2 p = Vec2(x + 0.5003, y + 0.5003) - corner;
      // Solves p = s * across + t * down. With across (10, 0), down (0, 5) and p (2.5, 1), the
      // area is 50, s is 0.25 and t is 0.2.
      const double s = (p.x * down.y - p.y * down.x) / area;
      const double t = (p.y * across.x - p.x * across.y) / area;
      if (s < 0 || s >= 1 || t < 0 || t >= 1) continue;
      const Sample sample = Bilinear(texture, Lerp<float>(quad[0].u, quad[1].u, s),
                                     Lerp<float>(quad[0].v, quad[3].v, t));
      Blend(frame_.At(x, y), sample, quad, static_cast<float>(t));
    }
  }
}

bool ImageSurface::SavePng(const std::string& file) {
  // The surface borrows the frame's tightly packed pixels, so freeing it leaves the frame intact.
  SDL_Surface* image =
      SDL_CreateRGBSurfaceWithFormatFrom(frame_.pixels.data(), frame_.width, frame_.height, 32,
                                         frame_.width * 4, SDL_PIXELFORMAT_RGBA32);
  const bool saved = image && IMG_SavePNG(image, file.c_str()) == 0;
  SDL_FreeSurface(image);
  return saved;
}

}  // namespace rv
