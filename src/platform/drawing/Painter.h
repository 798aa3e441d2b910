#pragma once

#include <memory>
#include <vector>

#include "platform/base/Color.h"
#include "platform/drawing/Surface.h"
#include "platform/drawing/TextLayout.h"
#include "platform/drawing/View.h"

namespace rv {

struct Patch;
struct Picture;
class TextureCache;

/// The one look of whatever is drawn dimmed, whatever its own colours: a plate takes this dark
/// ground, a text and a tinted icon this grey, and a picture is greyed. So a control that cannot be
/// used looks the same on every kind of button.
struct FadedLook {
  Color top;
  Color bottom;
  Color lip;
  Color edge;
  Color text;
};

inline constexpr FadedLook kFaded{Color::Rgb(0x303437), Color::Rgb(0x25292C), Color::Rgb(0x111416),
                                  Color::Rgb(0x4A5156), Color::Rgb(0x9BA1A4)};

/// Draws in the layout units of the object at hand, and gathers the quads into batches.
class Painter {
 public:
  struct State {
    /// From the object's units to pixels.
    Transform transform;
    /// Pixels to a unit when the object is at rest; things are rasterised for this.
    double sharpness = 1;
    /// Pixels.
    Rect clip;
    Color tint;
    /// Multiplies pictures only.
    Color light;
    /// Drawn as a control that cannot be used; see kFaded.
    bool dimmed = false;
  };

  /// While it lives, colours are drawn as given, which for something dimmed are those of kFaded.
  class Exactly {
   public:
    explicit Exactly(Painter& painter) : painter_(painter), dimmed_(painter.state.dimmed) {
      painter.state.dimmed = false;
    }
    ~Exactly() { painter_.state.dimmed = dimmed_; }
    Exactly(const Exactly&) = delete;
    Exactly& operator=(const Exactly&) = delete;

   private:
    Painter& painter_;
    bool dimmed_;
  };

  explicit Painter(Surface& surface);
  ~Painter();

  void BeginFrame(const View& view);
  void EndFrame() {
    Flush();
    surface_.Finish();
  }
  int DrawCalls() const { return drawCalls_; }

  /// Rasterised for this size, so the size should not change from frame to frame.
  void DrawPicture(const Picture& picture, const Rect& area, Color color = kWhite);
  /// For things that move, turn and grow: rasterised once, at the picture's own size.
  void DrawSprite(const Picture& picture, Vec2 centre, Vec2 scale = {1, 1}, double degrees = 0,
                  Color color = kWhite);
  void DrawSliced(const Picture& picture, const Rect& area, double corner, Color color);
  void Fill(const Rect& area, Color top, Color bottom, double radius = 0);
  void Outline(const Rect& area, Color color, double radius, double width);
  void DrawGlyph(Font font, char32_t character, double size, Vec2 baseline, Color color);

  State state;

 private:
  /// Upright and at the size that it was rasterised for, so it can sit on whole pixels.
  bool AtRest() const;
  Rect Snapped(const Rect& area) const;
  bool Hidden(const Transform& transform, const Rect& area) const;
  const Patch& PatchOf(const Picture& picture, double width);
  int RadiusInPixels(const Rect& area, double radius) const;
  void Slices(const Patch& patch, double cornerPixels, const Rect& area, Color top, Color bottom);
  void Emit(int texture, const Rect& source, const Transform& transform, const Rect& area,
            Color top, Color bottom);
  Pixel Shade(Color color) const;
  void Flush();

  Surface& surface_;
  std::unique_ptr<TextureCache> cache_;
  std::vector<Quad> batch_;
  int batchTexture_ = 0;
  Rect batchClip_;
  int drawCalls_ = 0;
};

}  // namespace rv
