#pragma once

#include "platform/base/Geometry.h"

namespace rv {

/// How long an object is along one axis.
struct Length {
  enum class Kind { Fixed, Fill, Fit, Share };

  /// Layout units.
  constexpr Length(double units) : kind(Kind::Fixed), amount(units) {}
  constexpr Length(Kind how, double much) : kind(how), amount(much) {}

  Kind kind;
  double amount;
};

/// All the room there is; along a row or column, a weighted part of what the others leave.
constexpr Length Fill(double weight = 1) { return {Length::Kind::Fill, weight}; }
/// As much as the object's text, picture or children need.
constexpr Length Fit() { return {Length::Kind::Fit, 0}; }
/// That share (0 to 1) of the room in the parent.
constexpr Length Share(double share) { return {Length::Kind::Share, share}; }

/// Stack lays the children over each other; Grid fills rows of equal cells.
enum class Flow { Stack, Row, Column, Grid };

/// An object's place in its parent, and how it places its active children. Layout units.
struct Box {
  Length width = Fill();
  Length height = Fill();
  /// Where it sits in room that it does not fill: 0,0 is top left and 1,1 bottom right.
  Vec2 anchor{0.5, 0.5};
  Insets margin;
  /// Placed against the parent's whole rectangle, outside the parent's flow and padding.
  bool floating = false;

  Flow flow = Flow::Stack;
  Insets padding;
  Vec2 gap;
  /// Where the children of a row or column gather when none fills: 0 start, 0.5 middle, 1 end.
  double justify = 0;
  /// A row runs from the right, a column from the bottom.
  bool reversed = false;
  int columns = 1;
  double cellHeight = 0;
};

/// What an animation adds to an object's drawing. It moves neither layout nor touch targets.
struct Pose {
  Vec2 offset;
  Vec2 scale{1, 1};
  double rotation = 0;
  double alpha = 1;
};

}  // namespace rv
