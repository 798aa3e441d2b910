#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "platform/drawing/Surface.h"
#include "platform/drawing/software/CoveredQuads.h"
#include "platform/drawing/software/FrameDamage.h"
#include "platform/drawing/software/SoftwareQuads.h"
#include "platform/drawing/software/TintedCopies.h"

namespace rv {

/// Draws the frames through an SDL renderer.
class WindowSurface : public Surface {
 public:
  /// `software` says that the renderer draws with the processor, which copies quads of one colour
  /// far faster than it fills triangles, and pixels of the window's own layout fastest. Given
  /// the pixels it draws into, `canvas`, fills and pictures of one colour, at their own size,
  /// stretched or turned, are drawn straight onto them: the renderer blends several times slower,
  /// and by other rules for where an edge falls.
  WindowSurface(SDL_Renderer* renderer, bool software,
                std::function<SDL_Surface*()> canvas = nullptr);

  void CreateTexture(int texture, int width, int height) override;
  void Upload(int texture, int x, int y, const Bitmap& bitmap) override;
  void DestroyTexture(int texture) override;
  void Clear(int width, int height, Pixel ground) override;
  void Draw(int texture, const Rect& clip, std::span<const Quad> quads) override;

  /// At the end of a frame: on the window's pixels, only what differs from the last frame is
  /// drawn again.
  void Finish() override;

  /// Shows the frame: on the window's pixels, only the parts that were drawn again.
  void Present(SDL_Window* window);

  /// The window's pixels were lost or moved: the next frame is drawn and shown whole.
  void Forget() { damage_.Forget(); }

 private:
  enum class Kind { Fill, OneTexel, OwnSize, Read, Triangles };

  /// A texture changes, or a frame ended without a call to `Finish`: what is queued is drawn
  /// whole, on a clear window, and so is the next frame.
  void DrawEarly();

  /// For each queued quad, the part of its call's clip where it shows.
  std::vector<SDL_Rect> Uncovered();

  /// The queued calls; given `parts`, only within them, each cleared first.
  void DrawQueued(const std::optional<std::vector<SDL_Rect>>& parts,
                  const std::vector<SDL_Rect>& clips);

  void DrawWithin(int texture, const SDL_Rect& clip, std::span<const Quad> quads,
                  const std::optional<std::vector<SDL_Rect>>& parts);

  void ClearPart(const SDL_Rect& part);

  void DrawNow(int texture, const SDL_Rect& area, std::span<const Quad> quads);

  /// Fills and what is drawn here are cut exactly; so is a picture copied at its own size.
  bool ClipsExactly(int texture, const Quad& quad) const;

  /// The part of a picture's quad about its texels that are not clear, with a texel to spare, as
  /// the picture's texels run along its sides; otherwise the quad.
  Quad Visible(int texture, const Quad& quad);

  /// Beyond its texture's edges a quad repeats the edge texels, which the box of those that are
  /// not clear would leave out.
  static bool WithinTexture(const Quad& quad);

  /// The box of the texels that are not clear among those from `left` to `right` and `top` to
  /// `bottom`: left, top, right, bottom.
  static std::array<int, 4> SeenTexels(const Texels& texels, int left, int top, int right,
                                       int bottom);

  /// Kept for each part of a texture that is asked about, until its pixels change.
  bool OpaqueTexels(int texture, const Quad& quad);

  void DrawInSoftware(int texture, const Texels& texels, const SDL_Rect& clip,
                      std::span<const Quad> quads);

  static void Keep(Texels& texels, const SDL_Rect& area, const std::uint32_t* pixels);

  /// A quad that spreads one texel, as a fill of the colour it paints.
  static Quad InColour(Quad quad, const Texels& texels);

  static bool OfOneColour(const Quad& quad);

  /// The window's pixels, where they are in the layout that the routines here write.
  SDL_Surface* Canvas() const;

  /// False, drawing nothing, where the window's pixels cannot be written straight.
  template <typename Drawing>
  bool OnCanvas(const Drawing& draw);

  void Geometry(SDL_Texture* texture, std::span<const Quad> quads);

  /// The pixels whose centres the fill covers, as where the window's pixels are written straight:
  /// the renderer would cut its edges down to whole pixels.
  void Fill(const Quad& quad, const PixelBounds& clip);

  /// An upright quad that shades from top to bottom becomes one quad of one colour per row of
  /// pixels within `clip`, each with the colour at the row's centre, as a triangle would be shaded
  /// there.
  std::span<const Quad> InBands(std::span<const Quad> quads, const SDL_Rect& clip);

  static Pixel Mix(Pixel from, Pixel to, float share);

  SDL_Renderer* renderer_;
  SDL_PixelFormatEnum format_;
  bool software_;
  std::function<SDL_Surface*()> canvas_;
  std::map<int, SDL_Texture*> textures_;
  std::map<int, Texels> texels_;
  TintedCopies tinted_;
  std::vector<int> indices_;
  std::vector<Quad> bands_;
  std::vector<Quad> picked_;
  std::vector<QueuedCall> calls_;
  std::vector<Quad> queued_;
  std::map<std::array<int, 5>, bool> opaque_;
  /// The window's pixels, as the frame began.
  Rect view_;
  std::map<std::array<int, 5>, std::array<int, 4>> visible_;
  FrameDamage damage_;
  Pixel ground_{};
  /// The clear and the queued calls wait for the frame's end, to be drawn where it changed.
  bool clearHeld_ = false;
  SDL_Surface* lastCanvas_ = nullptr;
  /// Whether this frame is drawn straight into the window's pixels.
  bool direct_ = false;
  /// Where the frame was drawn again; no value when it was drawn whole.
  std::optional<std::vector<SDL_Rect>> shown_;
};

}  // namespace rv
