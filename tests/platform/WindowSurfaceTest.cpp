// The window's drawing in software takes short cuts: a shaded quad becomes one band per row,
// textures take the window's pixel layout, fills, pictures at their own size and turned ones are
// drawn straight into the window's pixels where those are of its own layout, and otherwise SDL
// draws them, a stretched, tinted picture from a tinted copy. The pictures must not change.

#include <gmock/gmock.h>

#include "platform/drawing/ImageSurface.h"
#include "platform/drawing/software/WindowSurface.h"
#include "support/SoftwareWindow.h"

namespace rv {
namespace {

constexpr int kSide = 40;

// Levels a channel may differ from the reference by. Fills of whole pixels written straight into
// the window's pixels are exact.
constexpr int kExact = 0;
/// The reference reads each pixel 0.0003 px off its centre, and so takes in a trace of the next
/// texel or shade.
constexpr int kOffCentre = 1;
/// Stretched and turned pictures are read between texels in shares of 1/256.
constexpr int kBetweenTexels = 3;
/// SDL blends and stretches by rounding of its own. Its triangles place a turned picture's edges
/// and read its texels by rules of their own, so that it is not compared there.
constexpr int kThroughSdl = 4;

Quad Upright(const Rect& area, Pixel top, Pixel bottom, const Rect& source) {
  const auto corner = [&](double across, double down, Pixel color) {
    return Vertex{static_cast<float>(area.x + area.w * across),
                  static_cast<float>(area.y + area.h * down), color,
                  static_cast<float>(source.x + source.w * across),
                  static_cast<float>(source.y + source.h * down)};
  };
  return {corner(0, 0, top), corner(1, 0, top), corner(1, 1, bottom), corner(0, 1, bottom)};
}

/// A square of side `side` about `centre`, turned by `turn` radians, in one colour.
Quad Turned(Vec2 centre, double side, double turn, Pixel color, const Rect& source) {
  const Vec2 across = Vec2(std::cos(turn), std::sin(turn)) * side;
  const Vec2 down = Vec2(-std::sin(turn), std::cos(turn)) * side;
  const Vec2 corner = centre - (across + down) * 0.5;
  const auto at = [&](double a, double d) {
    const Vec2 point = corner + across * a + down * d;
    return Vertex{static_cast<float>(point.x), static_cast<float>(point.y), color,
                  static_cast<float>(source.x + source.w * a),
                  static_cast<float>(source.y + source.h * d)};
  };
  return {at(0, 0), at(1, 0), at(1, 1), at(0, 1)};
}

/// Where the window's software renderer draws: into pixels of the window's own layout, which are
/// written straight, or into pixels of another layout or out of reach, where SDL draws them.
enum class Canvas { Own, OtherLayout, None };

std::string NameOf(const testing::TestParamInfo<Canvas>& canvas) {
  constexpr std::array kNames{"Own", "OtherLayout", "None"};
  return kNames.at(static_cast<std::size_t>(canvas.param));
}

class WindowSurfaceTest : public testing::Test {
 protected:
  WindowSurfaceTest() {
    SDL_Init(0);
    Open(Canvas::Own);
  }
  ~WindowSurfaceTest() override { Close(); }

  void Open(Canvas canvas) {
    Close();
    direct_ = canvas == Canvas::Own;
    const bool own = canvas != Canvas::OtherLayout;
    frame_ = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32,
                                            own ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_BGR888);
    renderer_ = SDL_CreateSoftwareRenderer(frame_);
    std::function<SDL_Surface*()> pixels = [this] { return frame_; };
    window_ =
        std::make_unique<WindowSurface>(renderer_, true, canvas == Canvas::None ? nullptr : pixels);
    image_ = {};
    // A white corner to fill with, beside a half-transparent picture in three colours.
    Bitmap texture(8, 8, {255, 255, 255, 255});
    for (int y = 0; y < 8; ++y) {
      for (int x = 4; x < 8; ++x)
        texture.At(x, y) = {200, 40, 10, y < 4 ? std::uint8_t{128} : std::uint8_t{255}};
    }
    texture.At(6, 6) = {10, 30, 250, 255};
    for (Surface* surface : Surfaces()) {
      surface->CreateTexture(1, 8, 8);
      surface->Upload(1, 0, 0, texture);
    }
    ClearAll();
  }

  void Close() {
    window_.reset();
    if (renderer_) SDL_DestroyRenderer(std::exchange(renderer_, nullptr));
    if (frame_) SDL_FreeSurface(std::exchange(frame_, nullptr));
  }

  void ClearAll() {
    for (Surface* surface : Surfaces()) surface->Clear(kSide, kSide, {20, 20, 20, 255});
  }

  void Upload(const Bitmap& bitmap) {
    for (Surface* surface : Surfaces()) surface->Upload(1, 4, 0, bitmap);
  }

  std::vector<Surface*> Surfaces() { return {window_.get(), &image_}; }

  void Draw(const Rect& clip, const std::vector<Quad>& quads) {
    for (Surface* surface : Surfaces()) surface->Draw(1, clip, quads);
  }

  /// The window's pixels, once what it holds back is drawn.
  std::vector<Pixel> Shown() {
    window_->Finish();
    SDL_RenderFlush(renderer_);
    std::vector<Pixel> shown;
    for (int y = 0; y < kSide; ++y) {
      const auto* row = static_cast<const Uint8*>(frame_->pixels) + y * frame_->pitch;
      for (int x = 0; x < kSide; ++x) {
        Pixel& pixel = shown.emplace_back(Pixel{0, 0, 0, 255});
        SDL_GetRGB(reinterpret_cast<const Uint32*>(row)[x], frame_->format, &pixel[0], &pixel[1],
                   &pixel[2]);
      }
    }
    return shown;
  }

  /// The largest difference of a channel between the window and the reference.
  int LargestDifference() {
    const std::vector<Pixel> shown = Shown();
    int largest = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) {
      const Pixel& want = image_.Frame().pixels[i];
      for (std::size_t channel = 0; channel < 3; ++channel) {
        largest = std::max(largest, std::abs(shown[i][channel] - want[channel]));
      }
    }
    return largest;
  }

  /// What the window may differ from the reference by, for quads that differ by `levels` where its
  /// pixels are written straight; nothing is compared where SDL turns a picture, or where
  /// `bySdl` says that it cannot place one.
  std::optional<int> Allowed(const std::vector<Quad>& quads, int levels, bool bySdl) const {
    if (direct_) return levels;
    const auto upright = [](const Quad& quad) { return rv::Upright(quad); };
    if (!bySdl || !std::ranges::all_of(quads, upright)) return std::nullopt;
    return std::max(levels, kThroughSdl);
  }

  void ExpectLikeTheReference(const std::vector<Quad>& quads, int levels, const char* what,
                              bool bySdl = true) {
    const int largest = LargestDifference();
    if (const std::optional<int> allowed = Allowed(quads, levels, bySdl)) {
      EXPECT_LE(largest, *allowed) << what;
    }
  }

  bool direct_ = true;
  SDL_Surface* frame_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<WindowSurface> window_;
  ImageSurface image_;
};

/// The same on each canvas.
class OnEachCanvas : public WindowSurfaceTest, public testing::WithParamInterface<Canvas> {
 protected:
  OnEachCanvas() { Open(GetParam()); }
};

/// Where SDL draws, which alone takes tinted copies.
class ThroughSdl : public OnEachCanvas {};

TEST_P(OnEachCanvas, ShowsWhatTheReferenceShows) {
  const Rect all{0, 0, kSide, kSide};
  const Rect white{1.0 / 16, 1.0 / 16, 0, 0};
  const Rect picture{0.5, 0, 0.5, 1};
  const struct {
    const char* what;
    Rect clip;
    std::vector<Quad> quads;
    int levels;
  } cases[]{
      {"an opaque fill",
       all,
       {Upright({3, 4, 20, 10}, {90, 160, 30, 255}, {90, 160, 30, 255}, white)},
       kExact},
      {"a see-through fill, clipped",
       {5, 5, 20, 20},
       {Upright({0, 0, 30, 30}, {250, 250, 0, 100}, {250, 250, 0, 100}, white)},
       kExact},
      {"a shaded fill",
       all,
       {Upright({2, 3, 30, 33}, {255, 0, 0, 255}, {0, 0, 255, 120}, white)},
       kOffCentre},
      {"a picture",
       all,
       {Upright({8, 8, 4, 8}, {255, 255, 255, 255}, {255, 255, 255, 255}, picture)},
       kOffCentre},
      {"a see-through fill over parts of pixels",
       all,
       {Upright({2.3, 3.6, 20.5, 10.2}, {30, 90, 250, 170}, {30, 90, 250, 170}, white)},
       kExact},
      {"one texel spread, tinted and faded",
       all,
       {Upright({10, 20, 15, 6}, {90, 160, 30, 200}, {90, 160, 30, 200},
                {0.125, 0.125, 0.125, 0.125})},
       kOffCentre},
      {"a tinted, faded picture at its own size",
       all,
       {Upright({5, 9, 7, 8}, {240, 180, 120, 150}, {240, 180, 120, 150}, {0, 0, 7.0 / 8, 1})},
       kOffCentre},
      {"a tinted, faded picture at its own size, cut on its left and top",
       {27, 11, 10, 10},
       {Upright({25, 9, 7, 8}, {240, 180, 120, 150}, {240, 180, 120, 150}, {0, 0, 7.0 / 8, 1})},
       kOffCentre},
      {"a tinted, shaded picture beside a fill",
       all,
       {Upright({0, 0, 12, 12}, {0, 0, 0, 255}, {0, 0, 0, 255}, white),
        Upright({16, 4, 4, 8}, {255, 255, 255, 255}, {100, 200, 255, 255}, picture)},
       kOffCentre},
  };
  for (const auto& [what, clip, quads, levels] : cases) {
    ClearAll();
    Draw(clip, quads);
    ExpectLikeTheReference(quads, levels, what);
  }
}

// A picture in the atlas has a border of its own edge's texels; these pictures lie inside others
// of their colour for that reason.
TEST_P(OnEachCanvas, TintsFadesAndTurnsPicturesAsTheReferenceDoes) {
  const Rect all{0, 0, kSide, kSide};
  const Rect picture{0.625, 0, 0.375, 1};
  const Rect opaque{0.625, 0.625, 0.375, 0.375};
  const Pixel dusk{240, 180, 120, 255};
  const struct {
    const char* what;
    Rect clip;
    std::vector<Quad> quads;
  } cases[]{
      {"a tinted picture, stretched", all, {Upright({2, 2, 9, 17}, dusk, dusk, picture)}},
      {"a faded picture",
       all,
       {Upright({14, 2, 4, 8}, {255, 255, 255, 90}, {255, 255, 255, 90}, picture)}},
      {"a tinted picture on part of its texels",
       all,
       {Upright({20, 2, 6, 6}, dusk, dusk, {0.625, 0.625, 0.375, 0.375})}},
      {"an opaque picture, tinted and faded, stretched",
       all,
       {Upright({27, 2, 9, 11}, {240, 180, 120, 150}, {240, 180, 120, 150}, opaque)}},
      {"a turned picture", all, {Turned({12, 30}, 14, 0.5, {255, 255, 255, 255}, picture)}},
      {"a turned, tinted, see-through picture, clipped",
       {24, 20, 10, 16},
       {Turned({30, 28}, 12, -1.1, {120, 250, 200, 160}, picture)}},
  };
  for (const auto& [what, clip, quads] : cases) {
    ClearAll();
    Draw(clip, quads);
    ExpectLikeTheReference(quads, kBetweenTexels, what);
  }
}

// Only where SDL draws are tinted copies made.
TEST_P(ThroughSdl, RemakesATintedCopyWhenTheLightOrThePictureChanges) {
  const Rect all{0, 0, kSide, kSide};
  const Rect picture{0.625, 0, 0.375, 1};
  const auto tinted = [&](Pixel light) {
    Draw(all, {Upright({4, 4, 8, 16}, light, light, picture)});
  };
  tinted({250, 200, 150, 255});
  tinted({250, 201, 151, 255});
  EXPECT_LE(LargestDifference(), kThroughSdl) << "a change too small to see";
  tinted({120, 200, 250, 255});
  EXPECT_LE(LargestDifference(), kThroughSdl) << "another light";
  Upload(Bitmap(4, 8, {30, 220, 90, 255}));  // over the whole picture and its border
  tinted({120, 200, 250, 255});
  EXPECT_LE(LargestDifference(), kThroughSdl) << "new pixels in the texture";
}

// What an opaque panel drawn later covers is left out; nothing else may change from what the
// window shows when it draws each call by itself.
TEST_P(OnEachCanvas, LeavesOutOnlyWhatAnOpaquePanelDrawnLaterCovers) {
  const Rect white{1.0 / 16, 1.0 / 16, 0, 0};
  const Rect picture{0.625, 0, 0.375, 1};
  const Rect opaque{0.625, 0.625, 0.375, 0.375};
  const Pixel plain{255, 255, 255, 255};
  const Pixel slate{40, 60, 70, 255};
  const Quad beneath = Upright({1, 10, 3, 8}, plain, plain, picture);  // at its own size
  const Quad turned = Turned({20, 20}, 16, 0.5, plain, picture);
  const struct {
    const char* what;
    std::vector<Quad> under;
    Quad over;
  } cases[]{
      {"pictures under an opaque fill",
       {Upright({8, 8, 4, 8}, plain, plain, picture), turned},
       Upright({2, 2, 36, 36}, slate, slate, white)},
      {"a picture across the edge of an opaque fill",
       {beneath},
       Upright({2, 4, 34, 34}, slate, slate, white)},
      {"a turned picture under a band across the top",
       {turned},
       Upright({0, 0, 40, 22}, slate, {10, 10, 10, 255}, white)},
      {"pictures under a see-through fill",
       {beneath, turned},
       Upright({2, 2, 36, 36}, {40, 60, 70, 200}, {40, 60, 70, 200}, white)},
      {"a picture under an opaque picture",
       {beneath},
       Upright({0, 0, 36, 36}, plain, plain, opaque)},
      {"a picture under one with see-through texels",
       {beneath},
       Upright({0, 0, 36, 36}, plain, plain, picture)},
      {"a turned picture beside an opaque fill",
       {turned},
       Upright({0, 0, 10, 40}, slate, slate, white)},
  };
  for (const auto& [what, under, over] : cases) {
    std::vector<Pixel> apart;
    for (const bool together : {false, true}) {
      ClearAll();
      Draw({0, 0, kSide, kSide},
           {Upright({0, 0, 40, 40}, {20, 20, 20, 255}, {20, 20, 20, 255}, white)});
      Draw({0, 0, kSide, kSide}, under);
      if (!together) window_->Finish();
      Draw({0, 0, 38, 40}, {over});
      if (!together) apart = Shown();
    }
    EXPECT_EQ(Shown(), apart) << what;
  }
}

// A bar's corner, say, is drawn in its track's light and in its filling's every frame; more lights
// than are kept at once take each other's copies.
TEST_P(ThroughSdl, DrawsAPartInEachOfTheLightsItTakesInTurn) {
  const Rect picture{0.625, 0.625, 0.375, 0.375};  // opaque, so that some lights fade it
  const Pixel lights[]{{250, 200, 150, 255}, {40, 90, 200, 255}, {200, 30, 30, 160},
                       {90, 250, 90, 255},   {20, 20, 20, 255},  {250, 250, 90, 200}};
  for (int round = 0; round < 3; ++round) {
    for (const Pixel& light : lights) {
      Draw({0, 0, kSide, kSide}, {Upright({4, 4, 8, 16}, light, light, picture)});
      EXPECT_LE(LargestDifference(), kThroughSdl)
          << "round " << round << ", light " << int(light[0]);
    }
    ClearAll();
  }
}

// Far off the window, a corner's pixel lies beyond the range of an int; nearly level, a turned
// picture's edge meets its rows there. SDL takes a picture's corners as ints, and so cannot place
// one that reaches that far.
TEST_P(OnEachCanvas, DrawsWhatReachesFarOffAsTheReferenceDoes) {
  const Rect all{0, 0, kSide, kSide};
  const Rect white{1.0 / 16, 1.0 / 16, 0, 0};
  const Rect picture{0.625, 0, 0.375, 1};
  const Pixel plain{255, 255, 255, 255};
  const Pixel moss{90, 160, 30, 255};
  Quad level = Upright({0, 0, 500, 20.3}, plain, plain, picture);
  level[1].y = 1e-10f;
  const struct {
    const char* what;
    Rect clip;
    Quad quad;
    int levels;
    bool bySdl;
  } cases[]{
      {"a fill from far to the left", all, Upright({-3e9, 4, 3e9 + 30, 10}, moss, moss, white),
       kExact, true},
      {"a shaded panel from far above", all,
       Upright({2, -3e7, 30, 3e7 + 30}, moss, {20, 40, 200, 255}, white), kOffCentre, true},
      {"a fill within a clip from far to the left",
       {-3e9, 0, 3e9 + 20, 30},
       Upright({0, 0, 30, 30}, moss, moss, white),
       kExact,
       true},
      {"a picture stretched from far to the left", all,
       Upright({-3e9, 6, 3e9 + 20, 8}, plain, plain, picture), kBetweenTexels, false},
      {"a panel that reads far beyond its texture's edge", all,
       Upright({0, 0, 36, 36}, plain, plain, {0.625, 0.625, 1e9, 0.375}), kBetweenTexels, false},
      {"a picture turned by a hair", all, level, kBetweenTexels, true},
  };
  for (const auto& [what, clip, quad, levels, bySdl] : cases) {
    ClearAll();
    Draw(clip, {quad});
    ExpectLikeTheReference({quad}, levels, what, bySdl);
  }
}

INSTANTIATE_TEST_SUITE_P(WindowSurface, OnEachCanvas,
                         testing::Values(Canvas::Own, Canvas::OtherLayout, Canvas::None), NameOf);
INSTANTIATE_TEST_SUITE_P(WindowSurface, ThroughSdl,
                         testing::Values(Canvas::OtherLayout, Canvas::None), NameOf);

}  // namespace
}  // namespace rv

namespace rv {
namespace {

using Frame = std::vector<std::pair<Rect, std::vector<Quad>>>;

constexpr Pixel kGround{20, 20, 20, 255};

class FrameDamageTest : public WindowSurfaceTest {
 protected:
  void Show(const Frame& frame) {
    for (Surface* surface : Surfaces()) surface->Clear(kSide, kSide, kGround);
    for (const auto& [clip, quads] : frame) Draw(clip, quads);
  }

  Uint32& At(int x, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(frame_->pixels) + y * frame_->pitch)[x];
  }
};

// The window keeps the last frame's pixels and draws again only where the draw calls changed.
TEST_F(FrameDamageTest, ShowsEachFrameAsIfItWereDrawnWhole) {
  const Rect all{0, 0, kSide, kSide};
  const Rect white{1.0 / 16, 1.0 / 16, 0, 0};
  const Rect picture{0.5, 0, 0.5, 1};
  const Pixel plain{255, 255, 255, 255};
  const Pixel slate{40, 60, 70, 255};
  const Pixel veil{200, 220, 90, 120};
  const auto fill = [&](const Rect& area, Pixel color) {
    return Upright(area, color, color, white);
  };
  const auto frame = [&](const Rect& box, Pixel light, Vec2 turnedAt, std::vector<Quad> over) {
    return Frame{{all, {fill(all, slate)}},
                 {all, {fill({2, 2, 36, 18}, {90, 160, 30, 255})}},
                 {all, {Upright({4, 22, 20, 14}, light, light, picture)}},
                 // Stretched and shaded, so drawn otherwise when clipped closer.
                 {all, {Upright({26, 4, 11, 30}, light, {90, 160, 250, 255}, picture)}},
                 {all, {fill(box, plain)}},
                 {all, {Turned(turnedAt, 8, turnedAt.x / 10, plain, picture)}},
                 {{0, 0, 30, 40}, over}};
  };
  const auto under = [&](const Rect& box) {
    Frame covered = frame(box, plain, {32, 30}, {});
    covered.push_back({all, {fill({3, 3, 34, 34}, slate)}});
    return covered;
  };
  // Far off, a side's length in floats is hundreds of pixels out.
  const auto farOff = [&](Pixel light) {
    return Frame{{all, {fill(all, slate)}},
                 {all, {Upright({-3e9, -3e9, 3e9 + 20, 3e9 + 8}, light, light, picture)}}};
  };
  const Frame first = frame({6, 26, 5, 5}, plain, {32, 30}, {fill({28, 6, 3, 3}, veil)});
  const struct {
    const char* what;
    Frame frame;
  } frames[]{
      {"the first frame", first},
      {"the same again", first},
      {"fills moved over stretched pictures",
       frame({12, 27, 5, 5}, plain, {32, 30}, {fill({29, 7, 3, 3}, veil)})},
      {"a turned picture moved and turned",
       frame({12, 27, 5, 5}, plain, {30.5, 31.2}, {fill({8, 4, 6, 6}, veil)})},
      {"a see-through fill moved across two others",
       frame({12, 27, 5, 5}, plain, {30.5, 31.2}, {fill({9, 14, 6, 13}, veil)})},
      {"a stretched picture in another light, a fill gone",
       frame({}, {250, 180, 120, 200}, {30.5, 31.2}, {fill({9, 14, 6, 13}, veil)})},
      {"two fills in the other order", Frame{{all, {fill(all, slate)}},
                                             {all, {fill({9, 14, 6, 13}, veil)}},
                                             {all, {fill({12, 10, 10, 10}, {200, 30, 30, 180})}}}},
      {"the same fills, in the first order",
       Frame{{all, {fill(all, slate)}},
             {all, {fill({12, 10, 10, 10}, {200, 30, 30, 180})}},
             {all, {fill({9, 14, 6, 13}, veil)}}}},
      {"a call clipped closer",
       Frame{{all, {fill(all, slate)}},
             {{12, 12, 4, 4}, {fill({12, 10, 10, 10}, {200, 30, 30, 180})}},
             {all, {fill({9, 14, 6, 13}, veil)}}}},
      {"all that was before", first},
      {"an opaque panel over it", under({6, 26, 5, 5})},
      {"a fill moved under the panel", under({20, 10, 5, 5})},
      {"a fill moved out from under the panel", under({36, 36, 4, 4})},
      {"the panel gone", frame({36, 36, 4, 4}, plain, {32, 30}, {})},
      {"a picture stretched from far to the left and above", farOff(plain)},
      {"the same in another light", farOff({250, 180, 120, 200})},
  };
  for (const auto& [what, shown] : frames) {
    Show(shown);
    EXPECT_LE(LargestDifference(), 4) << what;
  }
  Upload(Bitmap(4, 8, {30, 220, 90, 255}));
  Show(first);
  EXPECT_LE(LargestDifference(), 4) << "new pixels in a texture";
  Bitmap framed(4, 8, {0, 0, 0, 0});  // a picture with clear space about it
  for (int y = 2; y < 6; ++y) framed.At(1, y) = framed.At(2, y) = {250, 240, 30, 255};
  Upload(framed);
  for (const double x : {30.0, 30.4, 33.0, 27.5}) {
    Show(frame({6, 26, 5, 5}, plain, {x, 31}, {}));
    EXPECT_LE(LargestDifference(), 4) << "a turned picture with clear space about it, at " << x;
  }
  // What of it is not clear lies beyond the range of an int, far below the window.
  const Rect framedOnly{0.625, 0, 0.25, 1};
  for (const Pixel light : {plain, Pixel{250, 180, 120, 200}}) {
    Show(Frame{{all, {fill(all, slate)}},
               {all, {Upright({4, 0, 20, 2e10}, light, light, framedOnly)}}});
    EXPECT_LE(LargestDifference(), 4) << "a picture stretched far downwards, in " << int(light[1]);
  }
}

/// Two windows of the same size, one keeping its pixels from frame to frame and one drawn whole
/// each frame: what the first keeps must be what the second draws, to the level.
class KeptPixels : public testing::Test {
 protected:
  KeptPixels() { SDL_Init(0); }

  /// Draws the frame in both windows, the second one whole.
  static void Show(SoftwareWindow& kept, SoftwareWindow& whole, const std::vector<Quad>& quads) {
    whole.surface.Forget();
    for (SoftwareWindow* window : {&kept, &whole}) {
      window->surface.Clear(window->frame->w, window->frame->h, kGround);
      window->surface.Draw(1, {0, 0, 1.0 * window->frame->w, 1.0 * window->frame->h}, quads);
      window->Finish();
    }
  }
};

// A small fill moving over a picture stretched or turned across a wide window draws that picture
// again only about the fill, read from texels as far along as where it is drawn whole.
TEST_F(KeptPixels, AreThoseOfTheSameFrameDrawnWhole) {
  // A picture with something to read between texels: a texel of another colour every other one.
  Bitmap texture(16, 16, {255, 255, 255, 255});
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      if ((x + y) % 2) texture.At(x, y) = {200, 40, 10, 255};
    }
  }
  const Rect white{0, 0, 1.0 / 16, 1.0 / 16};
  const Rect picture{1.0 / 16, 0, 15.0 / 16, 1};
  const Pixel plain{255, 255, 255, 255};
  const Pixel light{250, 180, 120, 200};
  const Pixel red{250, 20, 20, 255};
  for (const int width : {540, 2160}) {
    SoftwareWindow kept(width, 40), whole(width, 40);
    for (SoftwareWindow* window : {&kept, &whole}) {
      window->surface.CreateTexture(1, 16, 16);
      window->surface.Upload(1, 0, 0, texture);
    }
    const struct {
      const char* what;
      Quad beneath;
    } cases[]{
        {"stretched", Upright({0, 2, 1.0 * width, 36}, plain, plain, picture)},
        {"stretched, in another light",
         Upright({3.3, 1.7, width - 7.1, 35}, light, light, picture)},
        {"turned", Turned({width / 2.0, 20}, width * 0.7, 0.01, plain, picture)},
    };
    for (const auto& [what, beneath] : cases) {
      for (int x = 0; x + 12 <= width; x += 37) {
        const Quad fill = Upright({1.0 * x, 14, 12, 12}, red, red, white);
        Show(kept, whole, {beneath, fill});
        EXPECT_TRUE(kept.SameAs(whole))
            << what << ", " << width << " px wide, with the fill at " << x;
        if (HasFailure()) return;
      }
    }
  }
}

TEST_F(FrameDamageTest, LeavesAlonePixelsWhereNothingChangedUntilTheWindowLosesThem) {
  const Rect all{0, 0, kSide, kSide};
  const Rect white{1.0 / 16, 1.0 / 16, 0, 0};
  const Pixel red{250, 0, 0, 255};
  const auto box = [&](const Rect& area) { return Frame{{all, {Upright(area, red, red, white)}}}; };
  Show(box({4, 4, 6, 6}));
  LargestDifference();
  const Uint32 mark = SDL_MapRGB(frame_->format, 1, 2, 3);
  At(35, 5) = mark;
  Show(box({20, 20, 6, 6}));
  window_->Finish();
  EXPECT_EQ(At(35, 5), mark) << "drawn again where nothing changed";
  EXPECT_NE(At(5, 5), SDL_MapRGB(frame_->format, 250, 0, 0)) << "the fill left where it was";
  window_->Forget();
  Show(box({20, 20, 6, 6}));
  EXPECT_LE(LargestDifference(), 4) << "after the window lost its pixels";
}

}  // namespace
}  // namespace rv
