#pragma once

#include "platform/widgets/Controls.h"

namespace rv {

/// A window on a larger `content` object that drags, flings and takes the wheel. The content
/// rests against the side that its anchor names: 0 for top or left, 1 for bottom or right.
class ScrollView : public Widget {
 public:
  /// Layout units from the resting place; kept within the content at the next layout.
  void ScrollTo(Vec2 offset);
  Vec2 Offset() const { return offset_; }
  /// 1 is the top and 0 the bottom.
  void SetVerticalPosition(double position);
  /// Glides just far enough to show the whole of a descendant, even while dragging is off.
  void Reveal(const Object& target);
  /// Glides on by `movement` of the content, even while dragging is off, and comes to rest a whole
  /// number of such steps from its resting place, so that a list of equal items rests on whole
  /// ones. Steps taken while it glides add up: a press alone does not stop such a glide.
  void Step(Vec2 movement);

  bool CatchesClicks() const override { return true; }
  void OnArranged() override;

  Ref<Object> content;
  Ref<Scrollbar> verticalBar;
  /// The directions in which the player may scroll.
  bool horizontal = false;
  bool vertical = true;

 private:
  friend class Pointer;

  void OnCreated() override;
  void OnFrame() override;
  Vec2 Range() const;
  /// How the offset changes when the content moves by one unit.
  Vec2 Sense() const;
  Vec2 Allowed(Vec2 movement) const;
  bool FollowsDrag(Vec2 movement) const;
  void Drag(Vec2 movement);
  /// The content coasts on by that much in all.
  void Glide(Vec2 movement) {
    glide_ = glide_ + movement;
    stepping_ = false;
  }
  void Move(Vec2 movement);

  Vec2 offset_;
  Vec2 glide_;
  /// The glide is that of steps.
  bool stepping_ = false;
};

}  // namespace rv
