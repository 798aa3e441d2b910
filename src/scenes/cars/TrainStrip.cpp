#include "core/ChangeOrder.h"
#include "core/LoadGameData.h"
#include "core/UIStore.h"
#include "core/store.h"
#include "scenes/Screens.h"
#include "scenes/cars/CarPieces.h"
#include "scenes/cars/Vehicle.h"
#include "scenes/kit/ScrollHints.h"
#include "scenes/kit/UsableWhile.h"
#include "ui/UIManager.h"

namespace rv {

using namespace theme;

namespace {

constexpr double kStripTop = 680;
/// The sky above the cars, where a tap buys nothing.
constexpr double kSmokeRoom = 304;
constexpr double kPanelHeight = 636;
/// From coupler to coupler.
constexpr double kPitch = 480;
/// The loader shows every car at this scale.
constexpr double kCarScale = 0.825;

// From the top of a car's panel, where its badge is.
constexpr double kBarTop = 86;
constexpr double kRail = 416;
constexpr double kPlateTop = 496;
constexpr double kPlateWidth = 448;

Node AtHeight(Node node, double top) { return node.Floating(0.5, 0, {0, top}); }

Node InWorldLight(const Nodes& children) {
  return Stack(children).Setup<CanvasGroup>([](CanvasGroup& group) { group.graded = true; });
}

/// Each car sways to a beat of its own, and only as much as the pace calls for.
Clip Rocking(Ref<Object> body, Ref<store> car) {
  const auto sway = [body, car, motion = Ref<TrainMotion>()](Object& panel, double t) mutable {
    if (!motion) motion = panel.GetInParents<TrainMotion>();
    if (!motion || !car->storeUnlocked) return;
    const double beat = 2 * std::numbers::pi * t + 1.9 * car->Storeid;
    body->pose.rotation = 0.45 * motion->pace * std::sin(beat);
    body->pose.offset.y = 1.5 * motion->pace * std::sin(3 * beat);
  };
  return {1.3, sway, true};
}

/// Laid out in the units of its picture, with its wheels on the rail.
Node Vehicle(store& car, UIStore& panel, const std::string& type) {
  const Node body = Art("Body", "SelectedCarImages/StorePrefab_" + type).Bind(panel.BuyButtonImage);
  panel.BuyButtonNormalImage = panel.BuyButtonImage->picture;
  const Node lanterns = Art("Lanterns", "BlankImages/BLANK_" + type)
                            .Tint(kClear)
                            .Bind(car.CarOverlappedImage)
                            .With<Headlight>(panel.BuyButtonImage, car.CarOverlappedImage);
  const Node vehicle = Stack({
                                 InWorldLight({Node().With<Smoke>(panel.BuyButtonImage)}),
                                 Node("Sprung", {InWorldLight({body}), lanterns}),
                                 InWorldLight({Node().With<Wheels>(panel.BuyButtonImage)}),
                             })
                           .Size(kVehicleSize.x, kVehicleSize.y);
  vehicle->pivot = {0.5, 1};
  vehicle->scale = Vec2(1, 1) * (kPitch / kVehicleSize.x);
  return AtHeight(vehicle, kRail - kVehicleSize.y);
}

/// The plate is the label's own, so that the two are hidden together.
Node PlatedText(Node node, Color ground, double radius) {
  return node.Ground(ground, radius).Setup<Label>([](Label& label) {
    label.style = {.font = Font::Bold, .size = kBodyText};
    label.color = kText;
  });
}

Node LevelBadge(UIStore& panel) {
  return PlatedText(Node("StoreCountText"), kPanel, kRound)
      .Edge(kBrass, 4)
      .TextFont(Font::Title)
      .TextSize(50)
      .Size(210, 80)
      .Padding({78, 0, 22, 0})
      .Bind(panel.StoreCountText)
      .Holding({Art("ImageButtonClick").Size(56).Floating(0, 0.5, {22, 0})});
}

Node CycleBar(UIStore& panel) {
  return Stack({ProgressBar("ProgressSlider").Height(18).Bind(panel.ProgressSlider)})
      .Size(240, 26)
      .Padding(4)
      .Ground(kInk, kRound);
}

Node PricePlate(UIStore& panel) {
  const Node padlock = Node("OutOfOrder").Size(56).Floating(1, 0, {8, -20});
  padlock.Ground(kCannot, kRound).Padding(10).Setup<Image>([](Image& image) {
    image.Load("Icons/lock");
    image.color = kInk;
  });
  return PlatedText(Node("BuyButtonText"), kInk, 24)
      .Edge(kEdge)
      .Wrapped()
      .Size(kPlateWidth, kTouch)
      .Padding(16, 6)
      .Bind(panel.BuyButtonText)
      .With<FadedWhile>([&panel] { return panel.BuyButton && panel.BuyButton->refusing; })
      .With<OverVeil>()
      .Holding({padlock.Bind(panel.OutOfOrderImage)});
}

Node NamePlate() {
  return PlatedText(Node("StoreNameText"), kPanel, 14)
      .Edge(kBrassEdge)
      .TextSize(38)
      .Size(Fit(), 56)
      .Padding(24, 0);
}

/// The whole car, its price included, takes the tap.
Node LevelButton(store& car, UIStore& panel, const std::string& type) {
  const Node button =
      Node("BuyButton", {Vehicle(car, panel, type), AtHeight(PricePlate(panel), kPlateTop)})
          .Setup<Button>([](Button& self) { self.dimsWhenUnusable = false; })
          // At the offices' level limit a press says what is lacking.
          .With<UsableWhile>([&car] { return car.storeCount < store::LevelLimit(); },
                             UsableWhile::Otherwise::Refusing)
          .Bind(panel.BuyButton)
          .OnClick(panel, &UIStore::BuyStoreOnClick)
          .OnClick(panel, &UIStore::OnTimerClick);
  button->pivot.y = kRail / kPanelHeight;
  return button.With<TweenAnimation>(Rocking(button->Find("Sprung"), &car));
}

/// A new car's price is bright green or dark red. No one ground suits both, so it follows the text.
class PriceGround : public Widget {
 public:
  void Draw(Painter&, const Rect&) override {
    const Color text = Owner().Get<Label>()->color;
    if (text.g > text.r) {
      Node(Owner()).Ground(Color::Rgb(0x24502F), Color::Rgb(0x14301C), 24).Edge(kCanDo, 5);
    } else {
      Node(Owner()).Ground(kText, Color::Rgb(0xE3BE8A), 24).Edge(kBrassEdge, 5);
    }
  }
};

Node NewCarButton(UIStore& panel) {
  const Node price = PlatedText(Node("BuyCarBtnText").With<PriceGround>(), kText, 24)
                         .TextSize(52)
                         .Wrapped()
                         .Size(kPlateWidth, kTouch)
                         .Padding(16, 6)
                         .Bind(panel.BuyCarBtnText);
  const Node offer =
      IconText("plus", Text("", "New car").TextFont(Font::Bold), kText)
          .Height(84)
          .Padding(28, 0)
          .Ground(kPanel, kRound)
          .Edge(kBrass, 4)
          .Named("NewCarOffer")
          // The price keeps its red, which says why the car cannot be bought.
          .With<FadedWhile>([&panel] { return panel.BuyCarBtn && !panel.BuyCarBtn->Usable(); });
  return Node("BuyCarBtn", {AtHeight(offer, kRail - 210), AtHeight(price, kPlateTop)})
      .Setup<Button>([](Button& self) { self.dimsWhenUnusable = false; })
      .Bind(panel.BuyCarBtn)
      .OnClick(panel, &UIStore::OnBuyCar);
}

/// Over the ends of the cars, below the side buttons. A tap scrolls the train by one car towards
/// `side`, and reaches no car; the target is wider than the plate, to be a finger's width.
Node ScrollHint(std::string name, std::string_view icon, double side, Ref<ScrollView> train) {
  const double towards = side > 0.5 ? -1 : 1;
  return ScrollArrow(std::move(name), icon, side, {72, 128}, 56, 8)
      .Size(kTouch, 128)
      .Floating(side, 0, {0, kSmokeRoom + 190})
      .With<OverVeil>()
      .OnClick([train, towards] {
        train->Step({towards * kPitch, 0});
      });
}

/// A bought car's name lies just above its price, so the arrow comes to the price's corner a little
/// from the side, between that name and the next car's price. A new car has no name to cover.
class ClearOfName : public Widget {
 public:
  explicit ClearOfName(UIStore& panel) : panel_(panel) {}

  void OnArranged() override {
    const bool named = panel_.StoreCountText->Owner().Active();
    const double turn = named ? 20 : 0;
    const Vec2 tip = named ? Vec2{-173, kPlateTop + 13} : Vec2{-160, kPlateTop};
    const double radians = turn * std::numbers::pi / 180;
    // From the tip back to the middle of the picture, and up to its top.
    Owner().rotation = turn;
    Owner().position = tip - Vec2(std::sin(radians), std::cos(radians)) * 60 - Vec2{0, 80};
  }

 private:
  UIStore& panel_;
};

Node Arrow(UIStore& panel) {
  return Art("TutorialArrow", "Images/Pointer")
      .Size(128, 160)
      .Hidden()
      .With<ClearOfName>(panel)
      .Setup<Animator>([](Animator& animator) { animator.OnActive(Bob(30, 0.8)); })
      .Bind(panel.TutorialArrow);
}

}  // namespace

Node CarPanel(const std::string& type) {
  const Node root = Node("StorePrefab_" + type).Width(kPitch).With<CanvasGroup>();
  store& car = root->Add<store>();
  UIStore& panel = root->Add<UIStore>();
  if (type == "Gold") root.With<ChangeOrder>(0);
  const Node badge = LevelBadge(panel);
  badge.Holding({AtHeight(NamePlate(), kRail + 20)});
  // The weather falls over the cars, but behind what they say and offer.
  const Node face = Stack({
      LevelButton(car, panel, type),
      AtHeight(badge, 0).With<OverVeil>(),
      AtHeight(CycleBar(panel), kBarTop).With<OverVeil>(),
      NewCarButton(panel).Hidden().With<OverVeil>(),
      Arrow(panel).Floating(0.5, 0).With<OverVeil>(),
  });
  // Scale does not change layout, so it is undone here for the couplers to meet.
  face->scale = Vec2(1, 1) * (1 / kCarScale);
  return root.Holding({face, CarStockRow(car).Hidden()});
}

Node TrainStrip(Object& manager) {
  UIManager& ui = *manager.Get<UIManager>();
  // Whole cars fill the view, so that none is cut at an edge while the train rests.
  const Node train = Row({})
                         .Named("Train")
                         .Gap(0)
                         .Padding({0, kSmokeRoom, 0, 0})
                         .Bind(ui.StoresPanelForUnlocked)
                         .Bind(manager.Get<LoadGameData>()->storePanel);
  const Node strip = ScrollStrip("TrainStrip", train);
  train.Anchor(1, 0)->box.reversed = true;
  // Out of sight but active, since the cars that wait here must keep their subscriptions.
  const Node depot = Node("Depot")
                         .Setup<CanvasGroup>([](CanvasGroup& group) { group.alpha = 0; })
                         .Bind(ui.StoresPanelForLocked);
  const Ref<ScrollView> view = strip->Get<ScrollView>();
  const Node left = ScrollHint("MoreCarsLeft", "left", 0, view);
  const Node right = ScrollHint("MoreCarsRight", "right", 1, view);
  strip.Holding({depot, left, right}).Setup<ScrollHints>([&](ScrollHints& hints) {
    hints.left = &*left;
    hints.right = &*right;
  });
  return AtHeight(strip.Height(kSmokeRoom + kPanelHeight).With<TrainMotion>(), kStripTop);
}

}  // namespace rv
