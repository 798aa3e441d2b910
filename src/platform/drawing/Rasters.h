#pragma once

#include "platform/drawing/Surface.h"

namespace rv {

struct Picture;

/// The picture in its own proportions, that many pixels wide; blank when the file is broken.
Bitmap RasterisePicture(const Picture& picture, int width);

/// A white rounded square of side 2 * radius + 2, for nine-slicing. With a `line` above 0 it is
/// only an outline of that many pixels.
Bitmap RasteriseRounded(int radius, double line);

}  // namespace rv
