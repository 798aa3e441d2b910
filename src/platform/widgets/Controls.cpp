/*
 * Implements the states, clicks and drags of buttons, toggles, sliders and scrollbars. Whether a
 * control works or looks usable is gathered by climbing from its object through all the parents. A
 * drag becomes a value and goes through SetValue, which stores it within its range, moves the
 * parts that show it, and raises onValueChanged only if the stored value changed.
 */
#include "platform/widgets/Controls.h"

#include "platform/base/Maths.h"
#include "platform/sound/Audio.h"
#include "platform/widgets/Layout.h"

namespace rv {

// Takes no account of `refusing`: such a control looks unusable but still works.
bool Control::Usable() const {
  Inherited state;
  for (const Object* object = &Owner(); object; object = object->Parent()) {
    state = Inherit(*object, state);
  }
  return Enabled() && interactable && state.interactable;
}

bool Control::LooksUnusable() const {
  Inherited state;
  double alpha = 1;
  for (const Object* object = &Owner(); object; object = object->Parent()) {
    state = Inherit(*object, state);
    alpha *= object->pose.alpha;
  }
  // Opacities multiply up the chain, so two objects at 0.8 and 0.6 give 0.48, which looks unusable
  // though neither does alone.
  return state.dimmed || state.alpha * alpha <= 0.5;
}

void Control::Affect(Inherited& state) const {
  const bool unusable = refusing || !(Enabled() && interactable);
  state.dimmed |= dimsWhenUnusable && CatchesClicks() && unusable;
}

void Button::Click() {
  if (clickSound != kNoSound) Audio::Play(clickSound);
  const auto extra = Owner().Get<EventSound>();
  if (extra && extra->Enabled() && !extra->muted) Audio::Play(extra->sound);
  onClick.Raise();
}

void Toggle::OnCreated() {
  if (mark) mark->SetActive(on_);
}

void Toggle::SetOn(bool on) {
  if (on == on_) return;
  on_ = on;
  if (mark) mark->SetActive(on);
  onValueChanged.Raise(on);
}

void Toggle::Click() {
  // The state changes first, so handlers of onClick already see the new one, and onValueChanged is
  // raised before onClick.
  SetOn(!on_);
  Button::Click();
}

void Slider::SetValue(float value) {
  const float before = value_;
  SetValueQuietly(value);
  // Compares what was stored, not what was asked: at a maximum of 1, asking for 5 raises nothing.
  if (value_ != before) onValueChanged.Raise(value_);
}

void Slider::SetValueQuietly(float value) {
  // NaN would pass through the clamp and, being unequal to itself, count as a change every time.
  if (std::isnan(value)) return;
  value_ = std::clamp(wholeNumbers ? std::round(value) : value, minValue, maxValue);
  const double share = InverseLerp(minValue, maxValue, value_);
  if (Object* bar = fill) bar->box.width = Share(share);
  if (Object* grip = handle) grip->box.anchor.x = share;
}

// The range of the handle's centre, which stays half a handle inside each end: 180 wide for a
// handle of 20 in a parent of 200. PointOf and DragTo both use it, so that they agree.
Rect Slider::Travel() const {
  if (!handle) return CanvasRect(Owner());
  const double half = CanvasRect(*handle).w / 2;
  return CanvasRect(*handle->Parent()).Inset({half, 0, half, 0});
}

Vec2 Slider::PointOf(float value) const {
  const Rect travel = Travel();
  return {travel.x + travel.w * InverseLerp(minValue, maxValue, value), travel.Centre().y};
}

void Slider::DragTo(Vec2 canvasPoint) {
  const Rect travel = Travel();
  const double share = InverseLerp(travel.x, travel.Right(), canvasPoint.x);
  SetValue(static_cast<float>(Lerp<double>(minValue, maxValue, share)));
}

void Scrollbar::SetValue(float value) {
  const float before = value_;
  Show(value, size);
  if (value_ != before) onValueChanged.Raise(value_);
}

void Scrollbar::Show(float value, double handleShare) {
  constexpr double kShortestHandle = 0.1;
  value_ = std::clamp(value, 0.0f, 1.0f);
  size = handleShare;
  if (!handle) return;
  // Only the drawn height has the minimum: a share of 0.03 is drawn as 0.1, while `size` keeps
  // 0.03.
  handle->box.height = Share(std::clamp(size, kShortestHandle, 1.0));
  handle->box.anchor.y = 1 - value_;
}

void Scrollbar::DragTo(Vec2 canvasPoint) {
  const Rect bar = CanvasRect(Owner());
  const double half = handle ? CanvasRect(*handle).h / 2 : 0;
  // Canvas y grows downwards, so the lower end comes first and gives 0. For a bar from 0 to 200
  // with a handle of 40, a finger at 180 gives 0, at 100 gives 0.5 and at 20 gives 1.
  SetValue(static_cast<float>(InverseLerp(bar.Bottom() - half, bar.y + half, canvasPoint.y)));
}

}  // namespace rv
