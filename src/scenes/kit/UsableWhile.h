#pragma once

#include <functional>

#include "platform/widgets/Controls.h"

namespace rv {

/// Keeps the control of its object usable exactly while the condition holds, and so gives it the
/// look of one that cannot be used otherwise. The condition is asked every frame.
class UsableWhile : public Component {
 public:
  /// What the control is while the condition fails. A refusing one stays pressable, for a control
  /// whose press says why it cannot act.
  enum class Otherwise { Disabled, Refusing };

  explicit UsableWhile(std::function<bool()> condition, Otherwise otherwise = Otherwise::Disabled)
      : condition_(std::move(condition)), otherwise_(otherwise) {}

  void OnFrame() override {
    Control& control = *Owner().Get<Control>();
    const bool usable = condition_();
    if (otherwise_ == Otherwise::Refusing) {
      control.refusing = !usable;
    } else {
      control.interactable = usable;
    }
  }

 private:
  std::function<bool()> condition_;
  Otherwise otherwise_;
};

/// Greys its object and everything below it as a control that cannot be used, while the condition
/// holds: for the part of a control that the game colours itself.
class FadedWhile : public Widget {
 public:
  explicit FadedWhile(std::function<bool()> condition) : condition_(std::move(condition)) {}

  void Affect(Inherited& state) const override { state.dimmed |= condition_(); }

 private:
  std::function<bool()> condition_;
};

}  // namespace rv
