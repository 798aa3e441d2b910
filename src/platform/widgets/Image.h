#pragma once

#include "platform/storage/Resources.h"
#include "platform/widgets/Widget.h"

namespace rv {

/// Shows a picture, whole and in its own proportions unless told otherwise.
class Image : public Widget {
 public:
  /// By resource path; a missing one leaves the image empty.
  void Load(std::string_view path) { picture = LoadPicture(path); }
  std::string PictureName() const { return picture ? picture->name : ""; }

  double NaturalWidth() override { return picture ? picture->size.x : 0; }
  double NaturalHeight(double width) override;
  void Draw(Painter& painter, const Rect& area) override;

  const Picture* picture = nullptr;
  /// Multiplies the picture's colours.
  Color color;
  /// Above 0, the picture is nine-sliced: corners of this many units keep their size.
  double slice = 0;
};

/// A rounded rectangle of any size: the ground of panels, buttons and bars.
class Plate : public Widget {
 public:
  void SetColor(Color color) { top = bottom = color; }
  void Draw(Painter& painter, const Rect& area) override;

  Color top;
  Color bottom;
  /// At most half the shorter side is used, so a large one gives a pill or a disc.
  double radius = 0;
  Color edge = kClear;
  double edgeWidth = 0;
  /// A strip of this colour along the bottom, inside the rectangle, makes the plate look raised.
  Color lip = kClear;
  double lipHeight = 0;
  /// Multiplies all of the plate's colours, as an image's colour does its picture's.
  Color color;

 private:
  void DrawFaded(Painter& painter, const Rect& area) const;
};

}  // namespace rv
