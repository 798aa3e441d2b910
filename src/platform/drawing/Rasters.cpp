#include "platform/drawing/Rasters.h"

#include <SDL_image.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <new>

#include "platform/base/Log.h"
#include "platform/base/Maths.h"
#include "platform/storage/Resources.h"

namespace rv {

namespace {

/// The picture library does not check what it allocates, and would crash where memory runs short:
/// it is made sure of first, with room to spare, for the file, its shapes and the pixels twice.
void MakeRoomToRasterise(const std::string& file, int width, int height) {
  std::error_code unknown;
  const std::uintmax_t fileBytes = std::filesystem::file_size(file, unknown);
  constexpr std::size_t kSpare = 1 << 20;
  const std::size_t bytes =
      (unknown ? 0 : 16 * fileBytes) + 8 * std::size_t(width) * height + kSpare;
  // Kept in a volatile, or the compiler could leave out an allocation that is never used.
  void* volatile room = std::malloc(bytes);
  if (!room) throw std::bad_alloc();
  std::free(room);
}

}  // namespace

Bitmap RasterisePicture(const Picture& picture, int width) {
  const int height = std::max(1, Saturate(std::round(width * picture.size.y / picture.size.x)));
  Bitmap bitmap(width, height);
  MakeRoomToRasterise(picture.file, width, height);
  SDL_RWops* file = SDL_RWFromFile(picture.file.c_str(), "rb");
  SDL_Surface* image = file ? IMG_LoadSizedSVG_RW(file, width, 0) : nullptr;
  if (file) SDL_RWclose(file);
  if (!image) {
    Log::Error("Cannot draw {}: {}", picture.file, SDL_GetError());
    return bitmap;
  }
  for (int y = 0; y < std::min(height, image->h); ++y) {
    std::memcpy(&bitmap.At(0, y), static_cast<const char*>(image->pixels) + y * image->pitch,
                std::min(width, image->w) * sizeof(Pixel));
  }
  SDL_FreeSurface(image);
  return bitmap;
}

Bitmap RasteriseRounded(int radius, double line) {
  const int side = 2 * radius + 2;
  Bitmap bitmap(side, side);
  const auto beyondMiddle = [&](int at) {
    return std::max(0.0, std::abs(at + 0.5 - side / 2.0) - 1);
  };
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const double depth = radius - std::hypot(beyondMiddle(x), beyondMiddle(y));
      const double hollow = line > 0 ? std::clamp(depth - line + 0.5, 0.0, 1.0) : 0;
      const double cover = std::clamp(depth + 0.5, 0.0, 1.0) - hollow;
      bitmap.At(x, y)[3] = Saturate<std::uint8_t>(cover * 255 + 0.5);
    }
  }
  return bitmap;
}

}  // namespace rv
