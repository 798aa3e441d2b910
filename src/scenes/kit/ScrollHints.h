#pragma once

#include <algorithm>
#include <limits>

#include "platform/time/Time.h"
#include "platform/widgets/ScrollView.h"
#include "scenes/kit/Node.h"

namespace rv {

/// Shows a hint at an edge of a horizontal strip while more of its content lies beyond and it may
/// be scrolled. It follows
/// each layout, when the strip has just placed its content.
class ScrollHints : public Widget {
 public:
  Ref<Object> left;
  Ref<Object> right;

  void OnArranged() override {
    const ScrollView& strip = *Owner().Get<ScrollView>();
    const double hidden = std::max(0.0, strip.content->rect.w - strip.content->Parent()->rect.w);
    // The offset is how far the content has been pulled from the side it rests against.
    const bool restsRight = strip.content->box.anchor.x > 0.5;
    const double beyondLeft = restsRight ? hidden - strip.Offset().x : strip.Offset().x;
    // A strip held still, as the train at a station, promises no scrolling.
    const bool scrolls = strip.horizontal;
    left->pose.alpha = scrolls && beyondLeft > kSlack ? 1 : 0;
    right->pose.alpha = scrolls && hidden - beyondLeft > kSlack ? 1 : 0;
  }

 private:
  static constexpr double kSlack = 8;
};

/// Lets a hint take taps only while it shows, as ScrollHints decides; while it is hidden, a tap
/// goes through it to what lies beneath. A player who taps on quickly to reach the end of a strip
/// goes on tapping after the hint has hidden there, so its place swallows presses for a moment
/// after each press on it; only a tap after a pause reaches what lies beneath.
class TappableWhileShown : public Widget {
 public:
  /// Longer than the pause between the taps of a burst, shorter than a deliberate one.
  static constexpr double kGrace = 0.6;

  void Affect(Inherited& state) const override {
    const bool shown = Owner().pose.alpha > 0;
    state.interactable &= shown;
    state.catchesClicks &= shown || Time::SinceStart() < lastPress_ + kGrace;
  }

 private:
  void OnCreated() override {
    Owner().Get<Control>()->onPointerDown.Add(this, [this] { lastPress_ = Time::SinceStart(); });
  }

  double lastPress_ = -std::numeric_limits<double>::infinity();
};

}  // namespace rv
