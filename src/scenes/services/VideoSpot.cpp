// The game's own rewarded video: a freight train runs through the country and delivers its goods.

#include "platform/base/Maths.h"
#include "platform/base/Strings.h"
#include "platform/drawing/Painter.h"
#include "platform/services/VideoService.h"
#include "platform/sound/Audio.h"
#include "scenes/Screens.h"
#include "scenes/kit/Kit.h"

namespace rv {
namespace {

using namespace theme;

// How far below the top of the view the rails lie. The layers, the vehicles and the height of the
// footer are all measured from it.
constexpr double kRail = 1800;
/// Layout units a second.
constexpr double kTrackSpeed = 900;
// The size of the box a vehicle is drawn in. Its width is also the distance from one wagon to the
// next.
constexpr Vec2 kVehicle{520, 340};
constexpr double kSecondsPerSlogan = 2;
constexpr const char* kSlogans[] = {"Got freight?", "We have the train.", "Send it by Railvault!"};
// In order from the engine back. Each name completes two picture paths, one for the wagon and one
// for the goods that jump out of it.
constexpr const char* kLoads[] = {"Wood", "Coal", "Steel", "Oil"};

struct Layer {
  const char* picture;
  double top;
  /// Of the track's speed.
  double share;
};

// From back to front, as they are drawn in this order. A larger share looks nearer: the peaks
// creep along at 27 units a second, while the ground, at 990, outruns the track.
constexpr Layer kLayers[] = {{"Images/Parallax/sets/Lake/Peaks", kRail - 980, 0.03},
                             {"Images/Parallax/sets/Lake/Hills", kRail - 700, 0.1},
                             {"Images/Parallax/sets/Lake/Trees", kRail - 500, 0.35},
                             {"Images/Parallax/sets/Lake/Verge", kRail - 430, 0.85},
                             {"Images/World/Track", kRail, 1},
                             {"Images/Parallax/sets/Lake/Ground", kRail + 70, 1.1}};

/// Draws the moving picture as it stands at one moment.
class Film : public Widget {
 public:
  void Draw(Painter& painter, const Rect& area) override {
    painter.Fill({0, 0, area.w, kRail}, Color::Rgb(0x24568A), Color::Rgb(0xC4F0FF));
    Sprite(painter, "Images/World/Sun", {1100, 1000 - 30 * seconds}, 1.2);
    Sprite(painter, "Images/World/Cloud1", {380 - 30 * seconds, 860});
    Sprite(painter, "Images/World/Birds", {500 + 90 * seconds, 740});
    for (const Layer& layer : kLayers) DrawLayer(painter, layer, area.w);
    // The train overtakes the camera, so that each of its wagons passes.
    const double engine = 420 + 390 * seconds;
    // The first wagon starts at 420 - 520 = -100 and the fourth at -1660. At 390 units a second
    // the fourth has its corner at 150, where its goods begin to jump, after about 4.6 seconds.
    for (int i = 0; i < std::ssize(kLoads); ++i) {
      DrawWagon(painter, kLoads[i], {engine - kVehicle.x * (i + 1), kRail - kVehicle.y});
    }
    DrawEngine(painter, {engine, kRail - kVehicle.y});
  }

  // The one state of the film. Everything drawn is worked out from it afresh, so any moment can be
  // shown without those before it. Projector sets it every frame.
  double seconds = 0;

 private:
  static void Sprite(Painter& painter, const std::string& path, Vec2 centre, double scale = 1,
                     double degrees = 0, Color color = kWhite) {
    // A picture that cannot be loaded is left out, and the rest of the film is still drawn.
    if (const Picture* picture = LoadPicture(path)) {
      painter.DrawSprite(*picture, centre, {scale, scale}, degrees, color);
    }
  }

  void DrawLayer(Painter& painter, const Layer& layer, double width) const {
    const Picture* picture = LoadPicture(layer.picture);
    if (!picture) return;
    const Vec2 size = picture->size;
    // Starts at or just left of the edge and lays copies side by side until the width is covered.
    // A picture 1000 wide with a share of 0.35 has moved 1260 after 4 seconds, so its copies start
    // at -260, 740 and so on.
    for (double x = -std::fmod(seconds * kTrackSpeed * layer.share, size.x); x < width;
         x += size.x) {
      painter.DrawPicture(*picture, {x, layer.top, size.x, size.y});
    }
  }

  /// Radians, clockwise.
  double TurnOf(double radius) const { return seconds * kTrackSpeed / radius; }

  void DrawWheel(Painter& painter, const char* path, Vec2 axle, double radius) const {
    Sprite(painter, path, axle, 1, -TurnOf(radius) * 180 / std::numbers::pi);
  }

  void DrawWagon(Painter& painter, const std::string& load, Vec2 corner) const {
    Sprite(painter, "SelectedCarImages/StorePrefab_" + load, corner + kVehicle * 0.5);
    // Axle height and radius add up to the height of the vehicle, here 306 + 34 = 340, so that the
    // wheels stand on the rail. The engine's keep to this too: 286 + 54 and 314 + 26.
    for (const double x : {88, 164, 356, 432}) {
      DrawWheel(painter, "Train/CarWheel", corner + Vec2(x, 306), 34);
    }
    // Its goods jump out as it reaches the middle of the view.
    const double jump = InverseLerp(150, 450, corner.x);
    if (jump > 0) {
      Sprite(painter, "Trade_Images/" + load, corner + Vec2(260, 60 - 220 * EaseOutBack(jump)),
             jump);
    }
  }

  void DrawEngine(Painter& painter, Vec2 corner) const {
    constexpr int kPuffs = 9;
    for (int i = 0; i < kPuffs; ++i) {
      // Spreads the puffs evenly over a cycle of about 1.4 seconds; at the start puff 3 has an age
      // of a third. The factor 1.0 keeps the division from being done in whole numbers, which
      // would give every puff the same age. A puff has faded out by the time its age wraps to 0.
      const double age = std::fmod(seconds * 0.7 + 1.0 * i / kPuffs, 1);
      Sprite(painter, Format("Train/Puff{}", i % 3 + 1),
             corner + Vec2(422 - 700 * age * age, 10 - 380 * EaseOut(age)), 0.4 + 1.8 * age, 0,
             kWhite.WithAlpha(1 - age));
    }
    Sprite(painter, "SelectedCarImages/StorePrefab_Gold", corner + kVehicle * 0.5);
    for (const double x : {90, 202, 314}) {
      DrawWheel(painter, "Train/DriveWheel", corner + Vec2(x, 286), 54);
    }
    DrawWheel(painter, "Train/PonyWheel", corner + Vec2(410, 314), 26);
    // The pin sits 26 from the axle and turns at the rate of the drive wheels, whose radius is 54.
    // As y grows downwards, this cosine and sine turn it clockwise, as the wheels do.
    const Vec2 crank = Vec2(std::cos(TurnOf(54)), std::sin(TurnOf(54))) * 26;
    Sprite(painter, "Train/Rod", corner + Vec2(202, 286) + crank);
  }
};

/// Shows its object for as long as the video service plays.
class Projector : public Component {
 public:
  Ref<Film> film;
  Ref<Label> slogan;
  Ref<Label> countdown;
  Ref<Slider> progress;

 private:
  void OnCreated() override {
    // The object is hidden between videos, so it is the service's signal that wakes it. OnFrame is
    // called at once, so that nothing left over from an earlier video is shown.
    VideoService::Current().onStarted.Add(this, [this](const std::string&) {
      SetActive(true);
      OnFrame();
    });
  }

  void OnFrame() override {
    const auto playback = VideoService::Current().Playing();
    // Covers a video that has run out as well as one that was skipped, so the skip button need not
    // hide anything itself.
    if (!playback) return SetActive(false);
    const auto [elapsed, length] = *playback;
    film->seconds = elapsed;
    countdown->text = Format("Reward in {}", Saturate(std::ceil(length - elapsed)));
    progress->SetValue(static_cast<float>(elapsed / length));
    // Stays on the last slogan once they run out: at 2.2 seconds the line is 1, and from 6 seconds
    // on it is held at 2.
    const int line = std::min<int>(Saturate(elapsed / kSecondsPerSlogan), std::size(kSlogans) - 1);
    slogan->text = kSlogans[line];
    // Works out the entrance from the video's own clock: each slogan pops in during the first 0.35
    // seconds after its start at line * kSecondsPerSlogan.
    PopIn().apply(slogan->Owner(), InverseLerp(0, 0.35, elapsed - line * kSecondsPerSlogan));
  }
};

Node Controls(Projector& projector) {
  const Node countdown = Text("VideoCountdown").TextFont(Font::Bold).Bind(projector.countdown);
  const Node pill = Row({IconText("gift", countdown, kText)}).Size(Fit(), kTouch).Padding(40, 0);
  const Node skip = SteelButton("SkipVideoButton", "Skip", "skip").Width(300);
  return Row({pill.Ground(kInk.WithAlpha(0.7), kRound), Spacer(),
              skip.OnClick([] { VideoService::Current().Skip(); })})
      .Padding(48)
      .Floating(0.5, 0);
}

Node Footer(Projector& projector) {
  const Node name = Column({Figure("", "Railvault Freight").Left(),
                            Text("", "Thirteen cities. On time, every time.").Left()});
  // In a view 2560 high this makes 545, so the footer begins 215 below the rail and leaves the
  // track in sight.
  return Column({Row({Art("", "Images/Emblem").Size(280), name.Gap(4)}).Gap(44),
                 ProgressBar("VideoProgress", kBrass).Bind(projector.progress)})
      .Height(2560 - kRail - 215)
      .Justify(0.5)
      .Gap(48)
      .Padding(80, 0)
      .Ground(kRaised, kPanel, 0)
      .Floating(0.5, 1);
}

}  // namespace

void BuildVideoSpot() {
  // Hidden before the jingle is added, as that plays when it is enabled: it starts when Projector
  // shows the object.
  const Node spot = Node("VideoSpot").With<Canvas>().Blocking().Hidden();
  spot.Setup<AudioSource>([](AudioSource& jingle) {
    jingle.clip = "VideoJingle";
    jingle.playsWhenEnabled = true;
  });
  // Has to exist before the parts below, which bind themselves to its fields; the slogan's shadow
  // is then set through such a field.
  Projector& projector = spot->Add<Projector>();
  const Node slogan = Heading("Slogan").TextSize(124).Bind(projector.slogan);
  projector.slogan->shadowColor = kInk;
  spot.Holding({Node("Film").With<Film>().Clipped().Bind(projector.film),
                slogan.Floating(0.5, 0, {0, 420}), Footer(projector), Controls(projector)});
}

}  // namespace rv
