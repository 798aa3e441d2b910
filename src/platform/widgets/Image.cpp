/*
 * Draws a picture and a rounded plate inside the rectangle that layout gave them. A picture is
 * scaled evenly and centred in the padded area, or handed on for nine-slicing; a plate is built up
 * from lip, face and outline. Both turn to the faded palette when the painter's state is dimmed,
 * and then hold a Painter::Exactly during their draw calls.
 */
#include "platform/widgets/Image.h"

#include <algorithm>
#include <optional>

#include "platform/drawing/Painter.h"

namespace rv {
namespace {

/// Units; every faded plate has an edge of this width, so that a faded handle stands out from its
/// track.
constexpr double kFadedEdge = 3;

}  // namespace

double Image::NaturalHeight(double width) {
  return picture ? width * picture->size.y / picture->size.x : 0;
}

void Image::Draw(Painter& painter, const Rect& area) {
  if (!picture) return;
  const Rect room = area.Inset(Owner().box.padding);
  // A tinted picture is an icon, which takes the faded text's colour; any other is greyed.
  const bool tinted = color.r != 1 || color.g != 1 || color.b != 1;
  const bool asText = painter.state.dimmed && tinted;
  const Color shown = asText ? kFaded.text.WithAlpha(color.a) : color;
  // Lives until the method returns, so it covers whichever draw call below is taken.
  const std::optional<Painter::Exactly> exactly =
      asText ? std::make_optional<Painter::Exactly>(painter) : std::nullopt;
  if (slice > 0) return painter.DrawSliced(*picture, room, slice, shown);
  // The smaller ratio keeps the whole picture inside: 200 by 100 in a room of 100 by 100 is scaled
  // by 0.5 to 100 by 50, and starts 25 down.
  const Vec2 size = picture->size * std::min(room.w / picture->size.x, room.h / picture->size.y);
  const Vec2 corner = room.Centre() - size * 0.5;
  painter.DrawPicture(*picture, {corner.x, corner.y, size.x, size.y}, shown);
}

void Plate::Draw(Painter& painter, const Rect& area) {
  if (painter.state.dimmed) return DrawFaded(painter, area);
  const Rect face = area.Inset({0, 0, 0, lipHeight});
  if (lipHeight > 0)
    painter.Fill(area.Inset({0, lipHeight, 0, 0}), lip * color, lip * color, radius);
  painter.Fill(face, top * color, bottom * color, radius);
  if (edgeWidth > 0) painter.Outline(face, edge * color, radius, edgeWidth);
}

void Plate::DrawFaded(Painter& painter, const Rect& area) const {
  const Painter::Exactly exactly(painter);
  const Rect face = area.Inset({0, 0, 0, lipHeight});
  if (lipHeight > 0) painter.Fill(area.Inset({0, lipHeight, 0, 0}), kFaded.lip, kFaded.lip, radius);
  const double alpha = color.a;
  painter.Fill(face, kFaded.top.WithAlpha(top.a * alpha), kFaded.bottom.WithAlpha(bottom.a * alpha),
               radius);
  // The larger alpha gives even a plate with a clear edge its faded outline.
  painter.Outline(face, kFaded.edge.WithAlpha(std::max(top.a, edge.a) * alpha), radius, kFadedEdge);
}

}  // namespace rv
