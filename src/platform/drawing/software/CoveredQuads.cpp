#include "platform/drawing/software/CoveredQuads.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Maths.h"

namespace rv {
namespace {

/// Panels smaller than this, in pixels, are not worth looking under.
constexpr int kSmallestCover = 32 * 32;

struct Box {
  float left, top, right, bottom;
};

Box BoxOf(const Quad& quad) {
  const auto [left, right] = std::minmax({quad[0].x, quad[1].x, quad[2].x, quad[3].x});
  const auto [top, bottom] = std::minmax({quad[0].y, quad[1].y, quad[2].y, quad[3].y});
  return {left, top, right, bottom};
}

/// The pixels from `left` and `top` up to `right` and `bottom` within `clip`, cut to it before they
/// are made whole, so that a far-off edge cannot overflow.
SDL_Rect Within(double left, double top, double right, double bottom, const SDL_Rect& clip) {
  left = std::max<double>(left, clip.x);
  top = std::max<double>(top, clip.y);
  right = std::min(right, static_cast<double>(clip.x) + clip.w);
  bottom = std::min(bottom, static_cast<double>(clip.y) + clip.h);
  if (!(right > left && bottom > top)) return {};
  return {Saturate(left), Saturate(top), Saturate(right - left), Saturate(bottom - top)};
}

/// Every pixel the quad may touch, with a pixel to spare.
SDL_Rect Reach(const Quad& quad, const SDL_Rect& clip) {
  const Box box = BoxOf(quad);
  return Within(std::floor(box.left) - 1, std::floor(box.top) - 1, std::ceil(box.right) + 1,
                std::ceil(box.bottom) + 1, clip);
}

/// The pixels an opaque upright quad surely covers: those wholly inside it, and among them only
/// those the renderer covers where it cuts its corner and its size to whole pixels.
SDL_Rect Cover(const Quad& quad, const SDL_Rect& clip) {
  const Box box = BoxOf(quad);
  const auto side = [](float from, float to) {
    const double last = std::trunc(from) + double{std::trunc(to - from)};
    return std::pair{double{std::ceil(from)}, std::min(double{std::floor(to)}, last)};
  };
  const auto [left, right] = side(box.left, box.right);
  const auto [top, bottom] = side(box.top, box.bottom);
  return Within(left, top, right, bottom, clip);
}

bool Clear(const Quad& quad) {
  return std::ranges::all_of(quad, [](const Vertex& corner) { return corner.color[3] == 0; });
}

bool Opaque(const Quad& quad) {
  return std::ranges::all_of(quad, [](const Vertex& corner) { return corner.color[3] == 255; });
}

/// `area` less the parts of it that `cover` takes from one side, whole across that side.
bool Trim(SDL_Rect& area, const SDL_Rect& cover) {
  const SDL_Rect before = area;
  const int right = area.x + area.w, bottom = area.y + area.h;
  const int coverRight = cover.x + cover.w, coverBottom = cover.y + cover.h;
  if (cover.x <= area.x && coverRight >= right) {
    if (cover.y <= area.y && coverBottom > area.y) area.y = coverBottom;
    if (cover.y < bottom && coverBottom >= bottom) area.h = cover.y - area.y;
    area.h = std::max(0, std::min(area.h, bottom - area.y));
  }
  if (cover.y <= area.y && coverBottom >= area.y + area.h) {
    if (cover.x <= area.x && coverRight > area.x) area.x = coverRight;
    if (cover.x < right && coverRight >= right) area.w = cover.x - area.x;
    area.w = std::max(0, std::min(area.w, right - area.x));
  }
  return !SDL_RectEquals(&before, &area);
}

}  // namespace

bool Upright(const Quad& quad) {
  return quad[0].y == quad[1].y && quad[3].y == quad[2].y && quad[0].x == quad[3].x &&
         quad[1].x == quad[2].x;
}

bool IsFill(const Quad& quad) {
  return Upright(quad) && quad[0].color == quad[3].color &&
         std::ranges::all_of(quad, [&](const Vertex& corner) {
           return corner.u == quad[0].u && corner.v == quad[0].v;
         });
}

std::vector<SDL_Rect> UncoveredClips(std::span<const QueuedCall> calls, std::span<const Quad> quads,
                                     const OpaqueTexels& opaque, const ClipsExactly& exact) {
  std::vector<SDL_Rect> clips(quads.size());
  std::vector<SDL_Rect> covers;
  for (auto call = calls.rbegin(); call != calls.rend(); ++call) {
    for (std::size_t i = call->first + call->count; i-- > call->first;) {
      const Quad& quad = quads[i];
      SDL_Rect shown = Reach(quad, call->clip);
      bool trimmed = false;
      for (bool again = true; again && !SDL_RectEmpty(&shown);) {
        again = false;
        for (const SDL_Rect& cover : covers) again = Trim(shown, cover) || again;
        trimmed = trimmed || again;
      }
      // Wholly clear, it changes no pixel.
      if (SDL_RectEmpty(&shown) || Clear(quad)) continue;
      clips[i] = trimmed && exact(call->texture, quad) ? shown : call->clip;
      if (!Upright(quad) || !Opaque(quad)) continue;
      // Where it is cut short, what it leaves out is covered later all the same.
      const SDL_Rect cover = Cover(quad, call->clip);
      if (cover.w * cover.h < kSmallestCover) continue;
      if (IsFill(quad) || opaque(call->texture, quad)) covers.push_back(cover);
    }
  }
  return clips;
}

}  // namespace rv
