#pragma once

#include "platform/storage/Resources.h"
#include "platform/widgets/Widget.h"

namespace rv {

/// The light in which a camera sees the world. Each runs from -100 to 100; 0 changes nothing.
struct ColorGrading {
  /// What the colours are multiplied by.
  Color Light() const;

  /// Above 0 warmer, below 0 bluer.
  float temperature = 0;
  float brightness = 0;
  /// Above 0 towards magenta.
  float tint = 0;
};

/// Looks at the world from its object's position.
class Camera : public Component {
 public:
  /// The first camera of the scene that was enabled; null when there is none.
  static Ref<Camera> Main();

  /// Layout units to a world unit.
  double zoom = 1;
  /// The point of the canvas at which the camera's own position is seen.
  Vec2 focus = kCanvas.Centre();
  /// Width over height of what it shows.
  double aspect = kCanvas.w / kCanvas.h;
  ColorGrading grading;

 private:
  void OnEnabled() override;
};

/// A picture in the world, centred on its object, at the picture's own size in layout units times
/// the object's scale. A subclass may draw something else about that point.
class SpriteRenderer : public Widget {
 public:
  void Load(std::string_view path) { picture = LoadPicture(path); }
  void Draw(Painter& painter, const Rect& area) override;

  const Picture* picture = nullptr;
  Color color;
  /// Higher is drawn later; equals are drawn in tree order.
  int order = 0;
  /// Off for what gives light itself.
  bool graded = true;
};

}  // namespace rv
