/*
 * Adds, cuts and maps points and upright rectangles, giving new values and leaving the operands
 * alone. A rectangle is kept as corner and size; Inset and Intersection stop a size at zero, which
 * Empty then reports. A Transform maps points with Apply, is chained with the product, and gives
 * the upright box around a mapped rectangle with Bounds.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rv {

/// x grows to the right and y downwards. Double precision, since the camera travels for days.
struct Vec2 {
  double x = 0;
  double y = 0;

  constexpr Vec2() = default;
  // The casts let int variables be passed in braces, which a constructor taking doubles would
  // refuse as narrowing.
  template <class X, class Y>
  constexpr Vec2(X across, Y down) : x(static_cast<double>(across)), y(static_cast<double>(down)) {}

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
  bool operator==(const Vec2&) const = default;
};

struct Insets {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  constexpr double Across() const { return left + right; }
  constexpr double Down() const { return top + bottom; }
};

struct Rect {
  double x = 0;
  double y = 0;
  double w = 0;
  double h = 0;

  constexpr double Right() const { return x + w; }
  constexpr double Bottom() const { return y + h; }
  constexpr Vec2 Origin() const { return {x, y}; }
  constexpr Vec2 Size() const { return {w, h}; }
  constexpr Vec2 Centre() const { return {x + w / 2, y + h / 2}; }
  constexpr bool Empty() const { return w <= 0 || h <= 0; }
  constexpr bool Contains(Vec2 p) const {
    // The far edges are left out, so a point on the border of two adjoining rectangles belongs to
    // one of them.
    return p.x >= x && p.x < Right() && p.y >= y && p.y < Bottom();
  }
  constexpr Rect Inset(const Insets& by) const {
    return {x + by.left, y + by.top, std::max(0.0, w - by.Across()), std::max(0.0, h - by.Down())};
  }
  constexpr Rect Grown(double by) const { return {x - by, y - by, w + 2 * by, h + 2 * by}; }
  constexpr Rect Intersection(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    // For rectangles that lie apart the difference is negative and becomes 0, so the result is
    // Empty.
    return {left, top, std::max(0.0, std::min(Right(), other.Right()) - left),
            std::max(0.0, std::min(Bottom(), other.Bottom()) - top)};
  }
  bool operator==(const Rect&) const = default;
};

/// An affine map: the images of the two unit vectors and of the origin.
struct Transform {
  Vec2 across{1, 0};
  Vec2 down{0, 1};
  Vec2 origin;

  /// Scales, turns counter-clockwise by `degrees` about `pivot`, then moves by `offset`.
  static Transform About(Vec2 pivot, Vec2 scale, double degrees, Vec2 offset) {
    const double radians = degrees * std::numbers::pi / 180;
    const double cosine = degrees == 0 ? 1 : std::cos(radians);
    const double sine = degrees == 0 ? 0 : std::sin(radians);
    // With y downwards, 90 degrees takes (1, 0) to (0, -1), which is up on the screen.
    Transform result{Vec2(cosine, -sine) * scale.x, Vec2(sine, cosine) * scale.y, {}};
    // The origin is still zero here, so Apply gives the turned and scaled pivot alone; the pivot
    // ends up at pivot + offset.
    result.origin = offset + pivot - result.Apply(pivot);
    return result;
  }

  constexpr Vec2 Apply(Vec2 p) const { return origin + across * p.x + down * p.y; }
  /// `inner` first, then this one.
  constexpr Transform operator*(const Transform& inner) const {
    // The images of the unit vectors are directions, so the origin that Apply adds is taken off
    // again.
    return {Apply(inner.across) - origin, Apply(inner.down) - origin, Apply(inner.origin)};
  }
  constexpr Rect Bounds(const Rect& r) const {
    const Vec2 a = across * r.w;
    const Vec2 d = down * r.h;
    const Vec2 corner = Apply(r.Origin());
    // Collects the negative parts of both edges; what is left of their sum is the positive part. A
    // 10 by 20 rectangle turned by 90 degrees has edges (0, -10) and (20, 0), so low is (0, -10),
    // high is (20, 0) and the box is 20 by 10.
    const Vec2 low(std::min(a.x, 0.0) + std::min(d.x, 0.0),
                   std::min(a.y, 0.0) + std::min(d.y, 0.0));
    const Vec2 high = a + d - low;
    return {corner.x + low.x, corner.y + low.y, high.x - low.x, high.y - low.y};
  }
};

/// Layout units, whatever the window's size.
inline constexpr Rect kCanvas{0, 0, 1440, 2560};

}  // namespace rv
