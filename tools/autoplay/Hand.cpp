/*
 * Turns wishes such as "open this screen" into taps, drags and waits of a Finger, so that each
 * action costs game time. Tap and Slide go straight to the finger, whereas the Try methods ask
 * first and report false. Open starts by closing whatever is up, so callers need not know which
 * screen they are on.
 */
#include "autoplay/Hand.h"

#include <algorithm>

#include "platform/services/VideoService.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/ScrollView.h"

namespace rv {
namespace {

constexpr double kSecondsPerTap = 0.2;
constexpr double kSecondsToLook = 0.6;

/// How far to drag along one axis to centre an item that sticks out of the view.
double DragAlong(double start, double length, double viewStart, double viewLength) {
  if (start >= viewStart - 1 && start + length <= viewStart + viewLength + 1) return 0;
  const double way = (viewStart + viewLength / 2) - (start + length / 2);
  // At most 0.8 of the view per drag. In a view from 0 to 100, an item at 150 of length 20 asks
  // for -110 and gets -80; the next drag does the rest.
  return std::clamp(way, -0.8 * viewLength, 0.8 * viewLength);
}

}  // namespace

void Hand::Tap(const std::string& target) {
  finger_.Tap(target);
  Wait(kSecondsPerTap);
}

bool Hand::TryTap(const std::string& target) {
  if (!CanTap(target)) return false;
  Tap(target);
  return true;
}

void Hand::Slide(const std::string& target, float value) {
  finger_.Slide(target, value);
  Wait(kSecondsPerTap);
}

std::string Hand::ScrollTo(const Object& item) {
  constexpr int kMostDrags = 12;
  const Ref<ScrollView> list = item.GetInParents<ScrollView>();
  const Transform toPixels = engine_.host.view.ToPixels();
  // An item outside any list skips the loop and just yields its path.
  for (int drags = 0; list && drags < kMostDrags; ++drags) {
    LayOutCanvases();
    const Rect view = CanvasRect(*list->content->Parent());
    const Rect rect = CanvasRect(item);
    const Vec2 way = list->horizontal ? Vec2(DragAlong(rect.x, rect.w, view.x, view.w), 0)
                                      : Vec2(0, DragAlong(rect.y, rect.h, view.y, view.h));
    const Vec2 before = list->Offset();
    if (way == Vec2()) break;
    // Laid evenly about the centre, the drag stays inside the view, at most 0.4 of its length to
    // either side.
    finger_.Drag(toPixels.Apply(view.Centre() - way * 0.5),
                 toPixels.Apply(view.Centre() + way * 0.5));
    // The list did not move, so it is at its end and more drags would change nothing.
    if (list->Offset() == before) break;
  }
  return item.Path();
}

bool Hand::TryVideo(const std::string& target) {
  if (!TryTap(target)) return false;
  while (engine_.host.videos->Playing()) Wait(1);
  Wait(kSecondsToLook);
  return true;
}

void Hand::Open(const std::string& button) {
  CloseAll();
  Tap(button);
  Wait(kSecondsToLook);
}

bool Hand::CloseOne() {
  if (TryTap("ReminderCloseButton")) return true;
  for (const Seen<Control>& control : finger_.Controls()) {
    if (control.spot && control.path.ends_with("/CloseButton")) return TryTap(control.path);
  }
  return false;
}

void Hand::CloseAll() {
  constexpr int kDeepest = 6;
  // Stops as soon as nothing can be closed, and after six at the latest.
  for (int closed = 0; closed < kDeepest && CloseOne(); ++closed) Wait(kSecondsToLook);
}

}  // namespace rv
