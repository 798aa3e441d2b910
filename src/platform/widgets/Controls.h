#pragma once

#include <string>

#include "platform/scene/Event.h"
#include "platform/widgets/Widget.h"

namespace rv {

/// Something that a finger works. It takes the presses on its whole rectangle.
class Control : public Widget {
 public:
  /// The control that was pressed last.
  static Ref<Control> Selected();

  /// Enabled and interactable, and so is every group above it.
  bool Usable() const;
  /// Drawn as a control that cannot be used, by its own rule or by a group above it: greyed, or
  /// at most half opaque.
  bool LooksUnusable() const;
  /// "button", "toggle", "slider" or "scrollbar".
  virtual const char* Kind() const = 0;

  void Affect(Inherited& state) const override;
  bool CatchesClicks() const override { return true; }

  bool interactable = true;
  /// It cannot act now, yet stays pressable so that a press can say why. It looks as unusable as a
  /// control that is not interactable.
  bool refusing = false;
  /// Off for a control whose colours the game sets itself.
  bool dimsWhenUnusable = true;
  /// Raised while it is enabled, even when it is not interactable.
  Event onPointerDown;
  Event onPointerUp;

 protected:
  friend class Pointer;

  virtual void Click() {}
  /// A control that follows the finger gives the direction in which it does.
  virtual Vec2 DragAxis() const { return {}; }
  virtual void DragTo(Vec2 /*canvasPoint*/) {}

  bool held_ = false;
};

class Button : public Control {
 public:
  static constexpr const char* kNoSound = "~No Sound~";

  const char* Kind() const override { return "button"; }
  bool LooksPressed() const override { return held_ && Usable(); }

  /// The name of the sound of a click.
  std::string clickSound = "click";
  Event onClick;

 protected:
  void Click() override;
};

/// Greys its object and everything below it as a control that cannot be used, while `on`. It serves
/// the parts of a control that the game colours itself.
class Faded : public Widget {
 public:
  void Affect(Inherited& state) const override { state.dimmed |= on; }

  bool on = false;
};

/// A further sound that the button on the same object plays when clicked, unless this is disabled
/// or muted.
class EventSound : public Component {
 public:
  explicit EventSound(std::string name = "") : sound(std::move(name)) {}

  std::string sound;
  bool muted = false;
};

class Toggle : public Button {
 public:
  const char* Kind() const override { return "toggle"; }
  bool IsOn() const { return on_; }
  /// Raises onValueChanged when it changes.
  void SetOn(bool on);

  /// Shown exactly while it is on.
  Ref<Object> mark;
  BasicEvent<bool> onValueChanged;

 private:
  void OnCreated() override;
  void Click() override;

  bool on_ = false;
};

/// A value along a horizontal track.
class Slider : public Control {
 public:
  const char* Kind() const override { return "slider"; }
  bool CatchesClicks() const override { return !displayOnly; }

  float Value() const { return value_; }
  /// Clamped to the range; raises onValueChanged when it changes.
  void SetValue(float value);
  void SetValueQuietly(float value);
  /// The point of the canvas at which a finger gives that value. Valid after a layout.
  Vec2 PointOf(float value) const;

  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  /// A progress bar: it takes no presses.
  bool displayOnly = false;
  /// Its width becomes the value's share of its parent, the fill area.
  Ref<Object> fill;
  /// Travels from one end of its parent to the other.
  Ref<Object> handle;
  BasicEvent<float> onValueChanged;

 private:
  void OnCreated() override { SetValueQuietly(value_); }
  Vec2 DragAxis() const override { return {1, 0}; }
  void DragTo(Vec2 canvasPoint) override;
  Rect Travel() const;

  float value_ = 0;
};

/// A vertical bar whose value is 1 at the top and 0 at the bottom.
class Scrollbar : public Control {
 public:
  const char* Kind() const override { return "scrollbar"; }

  float Value() const { return value_; }
  void SetValue(float value);
  /// Moves and sizes the handle without raising the event.
  void Show(float value, double handleShare);

  Ref<Object> handle;
  /// The handle's share of the bar; it is drawn no shorter than a finger can hold.
  double size = 0.2;
  BasicEvent<float> onValueChanged;

 private:
  Vec2 DragAxis() const override { return {0, 1}; }
  void DragTo(Vec2 canvasPoint) override;

  float value_ = 1;
};

}  // namespace rv
