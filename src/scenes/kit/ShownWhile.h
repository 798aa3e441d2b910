#pragma once

#include <functional>

#include "platform/widgets/Widget.h"

namespace rv {

/// Hides its object from sight and touch while the condition does not hold. The object keeps its
/// place in the layout, and the condition is asked only when something is drawn or pressed.
class ShownWhile : public Widget {
 public:
  explicit ShownWhile(std::function<bool()> condition) : condition_(std::move(condition)) {}

  void Affect(Inherited& state) const override { state.visible &= condition_(); }

 private:
  std::function<bool()> condition_;
};

}  // namespace rv
