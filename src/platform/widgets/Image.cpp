#include "platform/widgets/Image.h"

#include "platform/drawing/Painter.h"

namespace rv {

double Image::NaturalHeight(double width) {
  return picture ? width * picture->size.y / picture->size.x : 0;
}

void Image::Draw(Painter& painter, const Rect& area) {
  if (!picture) return;
  const Rect room = area.Inset(Owner().box.padding);
  if (slice > 0) return painter.DrawSliced(*picture, room, slice, color);
  const Vec2 size = picture->size * std::min(room.w / picture->size.x, room.h / picture->size.y);
  const Vec2 corner = room.Centre() - size * 0.5;
  painter.DrawPicture(*picture, {corner.x, corner.y, size.x, size.y}, color);
}

void Plate::Draw(Painter& painter, const Rect& area) {
  const Rect face = area.Inset({0, 0, 0, lipHeight});
  if (lipHeight > 0) painter.Fill(area.Inset({0, lipHeight, 0, 0}), lip, lip, radius);
  painter.Fill(face, top, bottom, radius);
  if (edgeWidth > 0) painter.Outline(face, edge, radius, edgeWidth);
}

}  // namespace rv
