#include "platform/widgets/ScrollView.h"

#include "platform/time/Time.h"
#include "platform/widgets/Layout.h"

namespace rv {
namespace {

/// The share of a glide that is left falls by e in this many seconds.
constexpr double kGlideTime = 0.22;

/// The least shift that brings the span from `start` to `end` between `low` and `high`.
double ShiftInto(double start, double end, double low, double high) {
  return start < low ? low - start : std::min(0.0, high - end);
}

/// The whole number of steps nearest to `offset` moved on by `step`, within the range.
double StepOn(double offset, double step, double range) {
  if (step == 0) return offset;
  const double size = std::abs(step);
  return std::clamp(std::round((offset + step) / size) * size, 0.0, range);
}

}  // namespace

void ScrollView::OnCreated() {
  if (!verticalBar) return;
  verticalBar->onValueChanged.Add(this, [this](float value) { SetVerticalPosition(value); });
}

Vec2 ScrollView::Range() const {
  if (!content) return {};
  const Rect view = content->Parent()->rect;
  return {std::max(0.0, content->rect.w - view.w), std::max(0.0, content->rect.h - view.h)};
}

Vec2 ScrollView::Sense() const {
  return {content->box.anchor.x > 0.5 ? 1 : -1, content->box.anchor.y > 0.5 ? 1 : -1};
}

void ScrollView::ScrollTo(Vec2 offset) {
  offset_ = offset;
  glide_ = {};
  stepping_ = false;
}

void ScrollView::SetVerticalPosition(double position) {
  LayOutCanvases();
  ScrollTo({offset_.x, (1 - position) * Range().y});
}

void ScrollView::Reveal(const Object& target) {
  LayOutCanvases();
  const Rect view = CanvasRect(*content->Parent());
  const Rect wanted = CanvasRect(target);
  glide_ = {ShiftInto(wanted.x, wanted.Right(), view.x, view.Right()),
            ShiftInto(wanted.y, wanted.Bottom(), view.y, view.Bottom())};
  stepping_ = false;
}

void ScrollView::Step(Vec2 movement) {
  LayOutCanvases();
  const Vec2 sense = Sense();
  const Vec2 range = Range();
  // In offsets: where the glide under way would end, and where it shall end now.
  const Vec2 end = offset_ + glide_ * sense;
  const Vec2 step = movement * sense;
  const Vec2 goal{StepOn(end.x, step.x, range.x), StepOn(end.y, step.y, range.y)};
  glide_ = (goal - offset_) * sense;
  stepping_ = true;
}

void ScrollView::OnArranged() {
  if (!content) return;
  const Vec2 range = Range();
  offset_ = {std::clamp(offset_.x, 0.0, range.x), std::clamp(offset_.y, 0.0, range.y)};
  content->position = offset_ * Sense();
  if (!verticalBar) return;
  verticalBar->Show(range.y > 0 ? static_cast<float>(1 - offset_.y / range.y) : 1,
                    range.y > 0 ? 1 - range.y / content->rect.h : 1);
}

Vec2 ScrollView::Allowed(Vec2 movement) const {
  return {horizontal ? movement.x : 0, vertical ? movement.y : 0};
}

bool ScrollView::FollowsDrag(Vec2 movement) const {
  const bool sideways = std::abs(movement.x) > std::abs(movement.y);
  return Enabled() && (sideways ? horizontal && Range().x > 0 : vertical && Range().y > 0);
}

void ScrollView::Drag(Vec2 movement) {
  if (stepping_ && movement == Vec2()) return;
  glide_ = {};
  stepping_ = false;
  Move(Allowed(movement));
}

void ScrollView::Move(Vec2 movement) {
  offset_ = offset_ + movement * Sense();
  OnArranged();
}

void ScrollView::OnFrame() {
  if (glide_ == Vec2()) return;
  const bool nearlyThere = std::hypot(glide_.x, glide_.y) < 1;
  const Vec2 step = glide_ * (nearlyThere ? 1 : 1 - std::exp(-Time::FrameTime() / kGlideTime));
  glide_ = glide_ - step;
  if (glide_ == Vec2()) stepping_ = false;
  Move(step);
}

}  // namespace rv
