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
  void Glide(Vec2 movement) { glide_ = glide_ + movement; }
  void Move(Vec2 movement);

  Vec2 offset_;
  Vec2 glide_;
};

}  // namespace rv
