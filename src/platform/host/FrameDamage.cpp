/*
 * Compares the draw calls of a frame with those of the frame kept from the last call of Next, and
 * turns the differences into a few rectangles to draw again. Calls are matched in order by hash
 * and then by content, and the bounds of what is left over on both sides are gathered into parts.
 * Those parts then grow around quads that cannot be cut and join where they overlap. The new frame
 * replaces the kept one at the end, whether or not it could be compared.
 */
#include "platform/host/FrameDamage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

namespace rv {
namespace {

/// More parts than this cost more in passes over the frame than they save in pixels.
constexpr std::size_t kMostParts = 6;

std::int64_t Area(const SDL_Rect& rect) { return std::int64_t{rect.w} * rect.h; }

// SDL leaves an empty rectangle out of a union, so a zero rectangle can start off a running one.
SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect both{};
  SDL_UnionRect(&a, &b, &both);
  return both;
}

// SDL may leave a negative size behind when the two do not meet, so a zero rectangle is given
// instead.
SDL_Rect Within(const SDL_Rect& area, const SDL_Rect& clip) {
  SDL_Rect both{};
  return SDL_IntersectRect(&area, &clip, &both) ? both : SDL_Rect{};
}

bool Inside(const SDL_Rect& inner, const SDL_Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

// The place of the quads in their array is left out, so a call still matches when others before it
// come or go. The texture counts by its handle alone, not by its pixels.
std::uint64_t HashOf(const QueuedCall& call, std::span<const Quad> quads) {
  // FNV-1a over the call's texture, clip and quads.
  std::uint64_t hash = 14695981039346656037ull;
  const auto add = [&hash](const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
  };
  add(&call.texture, sizeof call.texture);
  add(&call.clip, sizeof call.clip);
  add(quads.data() + call.first, call.count * sizeof(Quad));
  return hash;
}

bool SameCall(const QueuedCall& a, std::span<const Quad> aQuads, const QueuedCall& b,
              std::span<const Quad> bQuads) {
  // The quads are compared byte by byte, and padding could differ between equal vertices.
  static_assert(sizeof(Vertex) == 4 * sizeof(float) + sizeof(Pixel), "vertices have no padding");
  return a.texture == b.texture && SDL_RectEquals(&a.clip, &b.clip) && a.count == b.count &&
         std::memcmp(aQuads.data() + a.first, bQuads.data() + b.first, a.count * sizeof(Quad)) == 0;
}

SDL_Rect BoundsOf(const QueuedCall& call, std::span<const Quad> quads, const SDL_Rect& window) {
  const SDL_Rect clip = Within(call.clip, window);
  SDL_Rect bounds{};
  for (std::size_t i = call.first; i < call.first + call.count; ++i) {
    bounds = Union(bounds, PixelsTouched(quads[i], clip));
  }
  return bounds;
}

/// Grows the parts until each holds whole every quad that would be drawn otherwise if cut at it,
/// and no two overlap, which would blend what they share twice.
void TakeInWhole(std::vector<SDL_Rect>& parts, std::span<const SDL_Rect> inexact) {
  // Taking in a quad may reach another quad or part, so passes repeat until one changes nothing.
  // This ends, as parts only grow or become fewer.
  for (bool grown = true; grown;) {
    grown = false;
    for (SDL_Rect& part : parts) {
      for (const SDL_Rect& quad : inexact) {
        if (!SDL_HasIntersection(&quad, &part) || Inside(quad, part)) continue;
        part = Union(part, quad);
        grown = true;
      }
    }
    for (std::size_t a = 0; a < parts.size(); ++a) {
      for (std::size_t b = a + 1; b < parts.size(); ++b) {
        if (!SDL_HasIntersection(&parts[a], &parts[b])) continue;
        parts[a] = Union(parts[a], parts[b]);
        parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(b));
        grown = true;
        // The loop goes on at a + 1, as the grown part may now meet parts it missed before. Those
        // ahead of it get their turn in the next pass.
        b = a;
      }
    }
  }
}

}  // namespace

SDL_Rect PixelsTouched(const Quad& quad, const SDL_Rect& clip) {
  const auto [minX, maxX] = std::minmax({quad[0].x, quad[1].x, quad[2].x, quad[3].x});
  const auto [minY, maxY] = std::minmax({quad[0].y, quad[1].y, quad[2].y, quad[3].y});
  // Held to the clip before the cast, so that a quad far off cannot overflow.
  const auto side = [](double low, double high, int from, int size) {
    // From 10.3 to 20.6 in a clip from 0 to 100, the sides become 9 and 22.
    const double first = std::max(std::floor(low) - 1, from - 1.0);
    const double last = std::min(std::ceil(high) + 1, from + 1.0 + size);
    return std::pair{static_cast<int>(first), static_cast<int>(std::max(first, last))};
  };
  // Comparisons with NaN are false, so bounds that come out as NaN touch nothing.
  if (!(minX <= maxX && minY <= maxY)) return {};
  const auto [left, right] = side(minX, maxX, clip.x, clip.w);
  const auto [top, bottom] = side(minY, maxY, clip.y, clip.h);
  return Within({left, top, right - left, bottom - top}, clip);
}

std::vector<SDL_Rect> Gathered(std::vector<SDL_Rect> rects, std::size_t most) {
  std::vector<SDL_Rect> parts;
  // The pixels that joining would add. Two 10 by 10 squares side by side add 0 and are joined; set
  // at (0, 0) and (9, 9) they overlap, yet add 361 - 200 = 161 and stay apart.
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
    // At least one part is allowed even when `most` is 0, so there are always two to join here.
    while (parts.size() > std::max<std::size_t>(most, 1)) {
      std::size_t bestA = 0, bestB = 1;
      for (std::size_t a = 0; a < parts.size(); ++a) {
        for (std::size_t b = a + 1; b < parts.size(); ++b) {
          if (growth(parts[a], parts[b]) < growth(parts[bestA], parts[bestB])) bestA = a, bestB = b;
        }
      }
      parts[bestA] = Union(parts[bestA], parts[bestB]);
      parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(bestB));
    }
  }
  return parts;
}

std::optional<std::vector<SDL_Rect>> FrameDamage::Next(std::span<const QueuedCall> calls,
                                                       std::span<const Quad> quads, Pixel ground,
                                                       const SDL_Rect& window,
                                                       const ClipsExactly& exact) {
  Frame now{{calls.begin(), calls.end()}, {quads.begin(), quads.end()}, {}, ground, window};
  now.hashes.reserve(calls.size());
  for (const QueuedCall& call : calls) now.hashes.push_back(HashOf(call, quads));
  // A new ground or size changes pixels that no call covers, which matching calls would not show.
  const bool whole = !known_ || kept_.ground != ground || !SDL_RectEquals(&kept_.window, &window);
  std::optional<std::vector<SDL_Rect>> parts;
  if (!whole) {
    parts = Gathered(Unmatched(now), kMostParts);
    std::vector<SDL_Rect> inexact;
    // Calls that did match are asked about too, since they are drawn again wherever a part crosses
    // them.
    for (const QueuedCall& call : calls) {
      for (std::size_t i = call.first; i < call.first + call.count; ++i) {
        if (!exact(call.texture, quads[i])) {
          inexact.push_back(PixelsTouched(quads[i], Within(call.clip, window)));
        }
      }
    }
    TakeInWhole(*parts, inexact);
    for (SDL_Rect& part : *parts) part = Within(part, window);
    std::erase_if(*parts, [](const SDL_Rect& part) { return SDL_RectEmpty(&part); });
  }
  // Must come after Unmatched, which still reads the earlier frame from here.
  kept_ = std::move(now);
  known_ = true;
  return parts;
}

// With A B C kept and A C D now, A and C match, B is lost and D is new, so the bounds of B and D
// come back. With A B kept and B A now, only B matches, and A counts on both sides.
std::vector<SDL_Rect> FrameDamage::Unmatched(const Frame& now) const {
  std::unordered_map<std::uint64_t, std::vector<std::size_t>> where;
  // Indices go in rising, which the binary search below relies on.
  for (std::size_t k = 0; k < kept_.calls.size(); ++k) where[kept_.hashes[k]].push_back(k);
  std::vector<SDL_Rect> changed;
  // What a vanished call had covered must be drawn again to show what lies beneath it.
  const auto lost = [&](std::size_t from, std::size_t to) {
    for (; from < to; ++from)
      changed.push_back(BoundsOf(kept_.calls[from], kept_.quads, now.window));
  };
  std::size_t next = 0;  // the first call kept that is not yet matched
  for (std::size_t i = 0; i < now.calls.size(); ++i) {
    std::optional<std::size_t> match;
    if (const auto found = where.find(now.hashes[i]); found != where.end()) {
      for (auto k = std::ranges::lower_bound(found->second, next); k != found->second.end(); ++k) {
        // Different calls may share a hash, so only equal content counts as a match.
        if (SameCall(kept_.calls[*k], kept_.quads, now.calls[i], now.quads)) {
          match = *k;
          break;
        }
      }
    }
    if (!match) {
      changed.push_back(BoundsOf(now.calls[i], now.quads, now.window));
      continue;
    }
    lost(next, *match);
    next = *match + 1;
  }
  // Kept calls after the last match have vanished too.
  lost(next, kept_.calls.size());
  return changed;
}

}  // namespace rv
