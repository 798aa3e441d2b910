#include "platform/widgets/Layout.h"
#include "scenes/Screens.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/ShownWhile.h"
#include "ui/TutorialManager.h"
#include "ui/UIManager.h"

namespace rv {

using namespace theme;
using State = UIManager::State;

namespace {

constexpr double kAvatar = 330;
constexpr double kCardHeight = 276;
constexpr Vec2 kPointer{144, 180};

/// Where an arrow points: a place on a control, as shares of its rectangle, and the arrow's turn
/// from pointing down, in degrees counter-clockwise. It lies beside the control, clear of the words
/// around it.
struct Aim {
  std::string control;
  Vec2 at{0.5, 0};
  double turn = 0;
  double size = 1;
};

/// Keeps its object's tip on the control that the player needs next.
class PointsAt : public Widget {
 public:
  /// `aim` names no control while there is none to point at.
  explicit PointsAt(std::function<Aim()> aim) : aim_(std::move(aim)) {}

  void Affect(Inherited& state) const override { state.visible &= !aim_().control.empty(); }
  void OnArranged() override {
    const Aim aim = aim_();
    if (!control_ || control_->name != aim.control) control_ = Object::FindAnywhere(aim.control);
    const Rect rect = CanvasRect(*control_);
    const double turn = aim.turn * std::numbers::pi / 180;
    const Vec2 tip{rect.x + aim.at.x * rect.w, rect.y + aim.at.y * rect.h};
    // The tip is drawn a little above the picture's foot, and it reaches just onto the control.
    const Vec2 along = Vec2(std::sin(turn), std::cos(turn)) * aim.size;
    const Vec2 centre = tip - along * (0.44 * kPointer.y - 10);
    Owner().rotation = aim.turn;
    Owner().scale = Vec2(1, 1) * aim.size;
    Owner().position = centre - kPointer * 0.5;
  }

 private:
  std::function<Aim()> aim_;
  Ref<Object> control_;
};

Node Arrow(std::string name, std::function<Aim()> aim) {
  return Art(std::move(name), "Images/Pointer")
      .Size(kPointer.x, kPointer.y)
      .Floating(0, 0)
      .With<PointsAt>(std::move(aim))
      .With<TweenAnimation>(Bob(44, 0.9));
}

Node Paper(Node node) {
  return node.Ground(Color::Rgb(0xFFF6E2), Color::Rgb(0xF1DDB6), 40).Edge(kBrassEdge, 7);
}

/// On the main view the locomotive's name lies just above the button and "Buy station" beside it,
/// so a smaller arrow comes down between that name and the edge of the view. The selector's wide
/// button has room beside its word.
Aim NextDepartureControl() {
  if (UIManager::CurrentState == State::StationSelector) return {"DepartButton", {0.64, 0.5}, -90};
  if (UIManager::CurrentState == State::Main) return {"StationSelectorBtn", {0.9, 0.25}, 0, 0.75};
  return {};
}

/// Above the button lie the words and the knob of the energy slider.
Aim OpenStocks() { return {"StockButton", {0.72, 0.18}, -45}; }

/// In the stock screen the words beside it say how to close it.
Aim CloseStocks() { return {"StockButton"}; }

/// No line of the script asks for this step.
Node CloseHint() {
  const Node words = Text("", "Tap Stocks again to close it").TextSize(50).TextColor(kInk);
  return Paper(Stack({words.Width(Fit())}))
      .Size(Fit(), 120)
      .Padding(44, 0)
      .Floating(0, 0, {kPointer.x + 12, 0});
}

Node NamePlate(Ref<TutorialManager> tutorial, TutorialSpeaker speaker, std::string name,
               const Finish& finish) {
  return Stack({Heading("", std::move(name)).TextSize(46).TextColor(kInk).Width(Fit())})
      .Size(Fit(), 76)
      .Padding(40, 0)
      .Ground(finish.top, finish.bottom, kRound)
      .Edge(finish.lip, 5)
      .Floating(0, 0, {kAvatar + 50, -44})
      .With<ShownWhile>([=] { return tutorial->CurrentTutorialSpeaker == speaker; });
}

/// The speaker stands behind a card of paper; the OK button hangs on its lower edge.
Node SpeechBox(std::string name, Ref<TutorialManager> tutorial) {
  const Node card =
      Stack({
                Text("TutorialText")
                    .TextSize(54)
                    .TextColor(kInk)
                    .Wrapped()
                    .Align(0, 0)
                    .Height(Fill()),
                NamePlate(tutorial, TutorialSpeaker::Manager, "Manager", kBrassFinish),
                NamePlate(tutorial, TutorialSpeaker::User, "You", kEnergyFinish),
                GreenButton("OkBtn", "OK", "check")
                    .Width(280)
                    .Floating(1, 1, {-40, 76})
                    .Setup<Animator>([](Animator& animator) { animator.OnActive(PopIn()); }),
            })
          .Height(kCardHeight)
          .Padding({48, 48, 40, 30});
  const Node avatar = Art("Avatar").Size(kAvatar).Anchor(0, 1).Margin({36, 0, 0, -6});
  const Node box = Column({avatar, Paper(card)}).Named(std::move(name)).Gap(0).Hidden();
  return box.Setup<Entrance>([&](Entrance& entrance) { entrance.sliding = &*box; });
}

/// While the player works in a screen that a line has sent them to, the box is out of the way.
bool BoxHasRoom(const UIManager& ui) {
  return ui.TutorialsPanel->catchesClicks || UIManager::CurrentState == State::Main;
}

}  // namespace

Node TutorialOverlay(Object& manager) {
  UIManager& ui = *manager.Get<UIManager>();
  const Ref<TutorialManager> tutorial = manager.Get<TutorialManager>();
  const Nodes boxes = {
      SpeechBox("TutorialBoxTop", tutorial)
          .Anchor(0.5, 0)
          .Margin({32, 256, 32, 0})
          .Bind(ui.TutorialBoxTop),
      SpeechBox("TutorialBoxBottom", tutorial)
          .Anchor(0.5, 1)
          .Margin({32, 0, 32, 340})
          .Bind(ui.TutorialBoxBottom),
  };
  const Nodes parts = {
      Stack(boxes).With<ShownWhile>([&ui] { return BoxHasRoom(ui); }),
      Arrow("DepartArrow", NextDepartureControl).Bind(tutorial->Arrow_DepartStationButton),
      Arrow("OpenStocksArrow", OpenStocks).Bind(tutorial->Arrow_OpenStockPanelButton),
      Arrow("CloseStocksArrow", CloseStocks)
          .Holding({CloseHint()})
          .Bind(tutorial->Arrow_CloseStockPanelButton),
  };
  return Node("TutorialsPanel", parts).Bind(ui.TutorialsPanel);
}

}  // namespace rv
