/*
 * Compares the quads of a frame with those of the frame before and returns the rectangles that
 * need drawing again. Next has Take record the new frame, Unmatched find where quads came or went,
 * Gathered join those places into a few parts, and TakeInWhole make the parts free of overlaps and
 * of cuts through quads that cannot bear them. The new frame then takes the place of the kept one,
 * so Next has to see each frame that is drawn, in order, or be told to forget.
 */
#include "platform/drawing/software/FrameDamage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

namespace rv {
namespace {

/// More parts than this cost more in passes over the frame than they save in pixels.
constexpr std::size_t kMostParts = 12;
/// Smaller quads are not worth looking under.
constexpr int kSmallestCover = 32 * 32;

// Widened before multiplying, so that the product of two large sides does not overflow an int.
std::int64_t Area(const SDL_Rect& rect) { return std::int64_t{rect.w} * rect.h; }

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect both{};
  SDL_UnionRect(&a, &b, &both);
  return both;
}

// Gives an all-zero rectangle where the two do not meet, which callers test with SDL_RectEmpty.
SDL_Rect Within(const SDL_Rect& area, const SDL_Rect& clip) {
  SDL_Rect both{};
  return SDL_IntersectRect(&area, &clip, &both) ? both : SDL_Rect{};
}

bool Inside(const SDL_Rect& inner, const SDL_Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

// Works on raw bytes, so two quads count as equal only when their floats match bit for bit. A
// needless difference, such as 0 against -0, costs a redraw but never a wrong picture.
std::uint64_t HashOf(int texture, const SDL_Rect& clip, const Quad& quad) {
  // FNV-1a over the texture, the clip and the quad.
  std::uint64_t hash = 14695981039346656037ull;
  const auto add = [&hash](const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
  };
  add(&texture, sizeof texture);
  add(&clip, sizeof clip);
  add(&quad, sizeof quad);
  return hash;
}

/// The pixels wholly inside an opaque upright quad, within `clip`; it paints each of them over.
SDL_Rect Covered(const Quad& quad, const SDL_Rect& clip) {
  // Two corners a side are enough because the quad is upright; Take checks that first. A side from
  // 10.2 to 20.7 covers pixels 11 up to, but not including, 20.
  const auto [minX, maxX] = std::minmax(quad[0].x, quad[1].x);
  const auto [minY, maxY] = std::minmax(quad[0].y, quad[3].y);
  const auto side = [](double low, double high, int from, int size) {
    const double first = std::max(std::ceil(low), double(from));
    const double last = std::min(std::floor(high), double(from) + size);
    return std::pair{static_cast<int>(first), static_cast<int>(std::max(first, last))};
  };
  if (!(minX <= maxX && minY <= maxY)) return {};
  const auto [left, right] = side(minX, maxX, clip.x, clip.w);
  const auto [top, bottom] = side(minY, maxY, clip.y, clip.h);
  return Within({left, top, right - left, bottom - top}, clip);
}

// Looks at the vertex colours alone; whether the texels are opaque too is asked separately.
bool Opaque(const Quad& quad) {
  return std::ranges::all_of(quad, [](const Vertex& corner) { return corner.color[3] == 255; });
}

/// Grows the parts until each holds whole every quad that would be drawn otherwise if cut at it,
/// and no two overlap, which would blend what they share twice: where two overlap, one gives the
/// other what they share, unless such a quad lies there.
void TakeInWhole(std::vector<SDL_Rect>& parts, std::span<const SDL_Rect> inexact) {
  // Splitting can leave more parts than before, while a merge always leaves one fewer. After eight
  // rounds overlaps are only merged, so that the loop comes to an end.
  constexpr int kRoundsSplitting = 8;
  for (int round = 0, grown = 1; grown; ++round) {
    grown = 0;
    for (SDL_Rect& part : parts) {
      for (const SDL_Rect& quad : inexact) {
        if (!SDL_HasIntersection(&quad, &part) || Inside(quad, part)) continue;
        part = Union(part, quad);
        grown = 1;
      }
    }
    for (std::size_t a = 0; a < parts.size(); ++a) {
      for (std::size_t b = a + 1; b < parts.size(); ++b) {
        const SDL_Rect common = Within(parts[a], parts[b]);
        if (SDL_RectEmpty(&common)) continue;
        // A quad in the shared area that must not be cut would be cut by the split, so then the
        // two parts become one.
        const bool split =
            round < kRoundsSplitting && std::ranges::none_of(inexact, [&](const SDL_Rect& quad) {
              return SDL_HasIntersection(&quad, &common);
            });
        // Copied before the erase, which shifts the elements behind `b`. With {0, 0, 10, 10} kept
        // and {5, 0, 10, 10} as the other, the split appends {10, 0, 5, 10}.
        const SDL_Rect kept = parts[a], other = parts[b];
        parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(b));
        if (split) {
          Subtract(other, kept, parts);
        } else {
          parts[a] = Union(parts[a], other);
        }
        grown = 1;
        // The loop's increment makes this a + 1, so `a` meets all the later parts again after the
        // list has changed.
        b = a;
      }
    }
  }
}

}  // namespace

SDL_Rect PixelsTouched(const Quad& quad, const SDL_Rect& clip) {
  const auto [minX, maxX] = std::minmax({quad[0].x, quad[1].x, quad[2].x, quad[3].x});
  const auto [minY, maxY] = std::minmax({quad[0].y, quad[1].y, quad[2].y, quad[3].y});
  // Held to the clip on both sides before the cast, so that a quad far off cannot overflow: the
  // part of a picture that is not clear may lie far beyond where the picture meets the clip.
  const auto side = [](double low, double high, int from, int size) {
    // For a clip from 0 of size 100, the start is held between -1 and 101. A side from 10.2 to
    // 20.7 gives 9 up to 22.
    const double first = std::clamp(std::floor(low) - 1, from - 1.0, from + 1.0 + size);
    const double last = std::min(std::ceil(high) + 1, from + 1.0 + size);
    return std::pair{static_cast<int>(first), static_cast<int>(std::max(first, last))};
  };
  // Written as a negation so that a NaN bound, for which each comparison is false, also gives an
  // empty area.
  if (!(minX <= maxX && minY <= maxY)) return {};
  const auto [left, right] = side(minX, maxX, clip.x, clip.w);
  const auto [top, bottom] = side(minY, maxY, clip.y, clip.h);
  return Within({left, top, right - left, bottom - top}, clip);
}

void Subtract(const SDL_Rect& area, const SDL_Rect& cover, std::vector<SDL_Rect>& out) {
  const SDL_Rect common = Within(area, cover);
  if (SDL_RectEmpty(&common)) {
    if (!SDL_RectEmpty(&area)) out.push_back(area);
    return;
  }
  const int right = area.x + area.w, bottom = area.y + area.h;
  const int commonRight = common.x + common.w, commonBottom = common.y + common.h;
  // The strips above and below take the full width, those left and right only the shared height,
  // so no pieces overlap. {0, 0, 10, 10} less {2, 3, 4, 4} leaves {0, 0, 10, 3}, {0, 7, 10, 3},
  // {0, 3, 2, 4} and {6, 3, 4, 4}.
  const SDL_Rect pieces[]{{area.x, area.y, area.w, common.y - area.y},
                          {area.x, commonBottom, area.w, bottom - commonBottom},
                          {area.x, common.y, common.x - area.x, common.h},
                          {commonRight, common.y, right - commonRight, common.h}};
  for (const SDL_Rect& piece : pieces) {
    if (!SDL_RectEmpty(&piece)) out.push_back(piece);
  }
}

std::vector<SDL_Rect> Gathered(std::span<const SDL_Rect> rects, std::size_t most) {
  std::vector<SDL_Rect> parts;
  // The pixels a merge would add. Two 10 by 10 squares side by side give 0 and are joined; with a
  // gap of 2 between them they give 220 - 200 = 20 and stay apart.
  const auto growth = [](const SDL_Rect& a, const SDL_Rect& b) {
    return Area(Union(a, b)) - Area(a) - Area(b);
  };
  for (SDL_Rect rect : rects) {
    if (SDL_RectEmpty(&rect)) continue;
    // Overlapping or close, two parts cost less as one.
    for (auto near = parts.begin(); near != parts.end();) {
      if (growth(rect, *near) > 0) {
        ++near;
        continue;
      }
      rect = Union(rect, *near);
      parts.erase(near);
      // The grown rectangle may now be worth joining with parts already passed over, so the search
      // starts again.
      near = parts.begin();
    }
    parts.push_back(rect);
    // A limit of 0 counts as 1, since the search below needs at least two parts to pick a pair
    // from.
    while (parts.size() > std::max<std::size_t>(most, 1)) {
      std::size_t bestA = 0, bestB = 1;
      for (std::size_t a = 0; a < parts.size(); ++a) {
        for (std::size_t b = a + 1; b < parts.size(); ++b) {
          if (growth(parts[a], parts[b]) < growth(parts[bestA], parts[bestB])) bestA = a, bestB = b;
        }
      }
      // The result is not compared with the other parts again, so the returned parts may overlap;
      // Next leaves that to TakeInWhole.
      parts[bestA] = Union(parts[bestA], parts[bestB]);
      parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(bestB));
    }
  }
  return parts;
}

std::optional<std::vector<SDL_Rect>> FrameDamage::Next(std::span<const QueuedCall> calls,
                                                       std::span<const Quad> quads,
                                                       const QuadRules& rules, Pixel ground,
                                                       const SDL_Rect& window) {
  now_.ground = ground;
  now_.window = window;
  std::vector<SDL_Rect> inexact;
  // Runs even when the whole window is to be drawn, because the next frame is compared with what
  // it records. The window must be set before, as Take cuts to it.
  Take(calls, quads, rules, inexact);
  const bool whole = !known_ || kept_.ground != ground || !SDL_RectEquals(&kept_.window, &window);
  std::optional<std::vector<SDL_Rect>> parts;
  if (!whole) {
    parts = Gathered(Unmatched(rules), kMostParts);
    // Comes after the gathering and may split parts, so the final count can exceed kMostParts.
    TakeInWhole(*parts, inexact);
    for (SDL_Rect& part : *parts) part = Within(part, window);
    std::erase_if(*parts, [](const SDL_Rect& part) { return SDL_RectEmpty(&part); });
  }
  // Swapped rather than copied: the older frame's vectors are refilled by the next Take.
  std::swap(kept_, now_);
  known_ = true;
  return parts;
}

void FrameDamage::Take(std::span<const QueuedCall> calls, std::span<const Quad> quads,
                       const QuadRules& rules, std::vector<SDL_Rect>& inexact) {
  // Padding bytes would be hashed and compared along with the rest, and could make equal quads
  // look different.
  static_assert(sizeof(Vertex) == 4 * sizeof(float) + sizeof(Pixel), "vertices have no padding");
  now_.drawn.clear();
  now_.covers.clear();
  now_.quads.assign(quads.begin(), quads.end());
  for (const QueuedCall& call : calls) {
    const SDL_Rect clip = Within(call.clip, now_.window);
    for (std::size_t i = call.first; i < call.first + call.count; ++i) {
      const Quad& quad = quads[i];
      const SDL_Rect shown = Within(rules.shown[i], now_.window);
      // Recorded even when nothing shows, so that an index into `drawn` also finds its quad in
      // `quads`. This relies on the calls covering the quads in order from 0, without gaps.
      now_.drawn.push_back({call.texture, call.clip, HashOf(call.texture, call.clip, quad), shown});
      if (SDL_RectEmpty(&shown)) continue;
      if (!rules.exact(call.texture, quad)) inexact.push_back(PixelsTouched(quad, shown));
      if (!Upright(quad) || !Opaque(quad)) continue;
      const SDL_Rect cover = Covered(quad, clip);
      if (Area(cover) < kSmallestCover) continue;
      // The indices are added in rising order, which the binary search in Unmatched needs.
      if (IsFill(quad) || rules.opaque(call.texture, quad)) now_.covers.push_back({i, cover});
    }
  }
}

std::vector<SDL_Rect> FrameDamage::Unmatched(const QuadRules& rules) const {
  std::vector<SDL_Rect> changed, pieces, rest;
  // Where the quad shows and no opaque quad drawn after it in its frame covers it.
  const auto add = [&](const Frame& frame, std::size_t i) {
    const Drawn& drawn = frame.drawn[i];
    if (SDL_RectEmpty(&drawn.shown)) return;
    // The textures are as they were when the frame kept was drawn, or it would be forgotten.
    pieces.assign(1, PixelsTouched(rules.visible(drawn.texture, frame.quads[i]), drawn.shown));
    // Starts strictly after `i`, so that an opaque quad does not hide itself.
    const auto later = std::ranges::upper_bound(frame.covers, i, {}, &Covering::quad);
    for (auto cover = later; cover != frame.covers.end() && !pieces.empty(); ++cover) {
      rest.clear();
      for (const SDL_Rect& piece : pieces) Subtract(piece, cover->area, rest);
      pieces.swap(rest);
    }
    changed.insert(changed.end(), pieces.begin(), pieces.end());
  };
  const auto same = [&](std::size_t k, std::size_t i) {
    const Drawn& before = kept_.drawn[k];
    const Drawn& after = now_.drawn[i];
    // The hash only narrows the search; the full comparison keeps a collision from passing for a
    // match.
    return before.hash == after.hash && before.texture == after.texture &&
           SDL_RectEquals(&before.clip, &after.clip) &&
           std::memcmp(&kept_.quads[k], &now_.quads[i], sizeof(Quad)) == 0;
  };
  std::unordered_map<std::uint64_t, std::vector<std::size_t>> where;
  // Each list of indices comes out sorted, as the lower_bound below requires.
  for (std::size_t k = 0; k < kept_.drawn.size(); ++k) where[kept_.drawn[k].hash].push_back(k);
  std::size_t next = 0;  // the first quad kept that is not yet matched
  for (std::size_t i = 0; i < now_.drawn.size(); ++i) {
    std::optional<std::size_t> match;
    if (const auto found = where.find(now_.drawn[i].hash); found != where.end()) {
      // Only quads from `next` on may match, which keeps the matches in drawing order. If A, B
      // becomes B, A, then B matches, while A is reported from both frames: blending in another
      // order may change the pixels.
      for (auto k = std::ranges::lower_bound(found->second, next); k != found->second.end(); ++k) {
        if (same(*k, i)) {
          match = *k;
          break;
        }
      }
    }
    if (!match) {
      add(now_, i);
      continue;
    }
    // Kept quads skipped over by the match are gone from the new frame, so the places where they
    // showed need drawing. From A, B, C to A, C, the match of C reports B.
    for (; next < *match; ++next) add(kept_, next);
    next = *match + 1;
  }
  for (; next < kept_.drawn.size(); ++next) add(kept_, next);
  return changed;
}

}  // namespace rv
