#pragma once

#include "platform/base/Color.h"
#include "platform/scene/Object.h"

namespace rv {

class Painter;

/// What the widgets of an object hand down to it and to everything below it.
struct Inherited {
  bool visible = true;
  double alpha = 1;
  bool interactable = true;
  bool catchesClicks = true;
  /// Drawn greyed, as a control that cannot be used.
  bool dimmed = false;
  /// Drawn in the world's light; see CanvasGroup.
  bool graded = false;
  /// Drawn over the next veil; see OverVeil.
  bool overVeil = false;
};

/// A component that takes part in layout, drawing or hit-testing. Nothing calls these while
/// nothing is drawn or pressed, so they must not change the game.
class Widget : public Component {
 public:
  Widget* AsWidget() final { return this; }

  /// Called for disabled widgets as well.
  virtual void Affect(Inherited&) const {}
  /// What a length of Fit asks for.
  virtual double NaturalWidth() { return 0; }
  virtual double NaturalHeight(double /*width*/) { return 0; }
  /// The object's rectangle and those of its children are now known.
  virtual void OnArranged() {}
  /// `area` is the object's rectangle, with its top left corner at 0,0.
  virtual void Draw(Painter&, const Rect& /*area*/) {}
  virtual bool CatchesClicks() const { return false; }
  virtual bool LooksPressed() const { return false; }
  /// See Veil.
  virtual bool Veils() const { return false; }
};

/// A top-level canvas covers the whole view, over the world and over the canvases made before it.
/// Disabling any canvas hides what is under it while the components there keep running.
class Canvas : public Widget {
 public:
  void Affect(Inherited& state) const override { state.visible &= Enabled(); }

 private:
  void OnEnabled() override;
};

class CanvasGroup : public Widget {
 public:
  void Affect(Inherited& state) const override;

  /// At 0 the group is hidden, and catches no press.
  double alpha = 1;
  bool interactable = true;
  bool catchesClicks = true;
  /// The pictures in the group are part of the world, and take the camera's colour grading.
  bool graded = false;
};

/// Something drawn over a scene, such as weather. What is marked `OverVeil` before it in drawing
/// order is drawn just after it, even while it is hidden, or else at the end of its canvas.
class Veil : public Widget {
 public:
  bool Veils() const override { return true; }
};

/// Draws its object, and everything below it, over the next `Veil` rather than in its own turn, as
/// the labels of a scene stay clear of what falls over the scene. Presses keep the tree's order.
class OverVeil : public Widget {
 public:
  void Affect(Inherited& state) const override { state.overVeil |= Enabled(); }
};

/// A panel that can be shown and hidden by its name from anywhere.
class NamedPanel : public Component {
 public:
  static void Show(std::string_view name, std::string_view category = kDefaultCategory);
  static void Hide(std::string_view name, std::string_view category = kDefaultCategory);

  static constexpr std::string_view kDefaultCategory = "Uncategorized";
  std::string category{kDefaultCategory};
};

}  // namespace rv
