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

/// Keeps its object's foot on the top edge of the control that the player needs next.
class PointsAt : public Widget {
 public:
  /// `target` names the control, or is empty while there is none to point at.
  explicit PointsAt(std::function<std::string()> target) : target_(std::move(target)) {}

  void Affect(Inherited& state) const override { state.visible &= !target_().empty(); }
  void OnArranged() override {
    if (!control_ || control_->name != target_()) control_ = Object::FindAnywhere(target_());
    const Rect rect = CanvasRect(*control_);
    // Over a wide control it keeps to one side, clear of what is written above.
    const double x = std::max(rect.Centre().x, rect.Right() - 1.2 * kPointer.x);
    Owner().position = {x - kPointer.x / 2, rect.y - kPointer.y + 20};
  }

 private:
  std::function<std::string()> target_;
  Ref<Object> control_;
};

Node Arrow(std::string name, std::function<std::string()> target) {
  return Art(std::move(name), "Images/Pointer")
      .Size(kPointer.x, kPointer.y)
      .Floating(0, 0)
      .With<PointsAt>(std::move(target))
      .With<TweenAnimation>(Bob(44, 0.9));
}

Node Paper(Node node) {
  return node.Ground(Color::Rgb(0xFFF6E2), Color::Rgb(0xF1DDB6), 40).Edge(kBrassEdge, 7);
}

std::string NextDepartureControl() {
  if (UIManager::CurrentState == State::StationSelector) return "DepartButton";
  return UIManager::CurrentState == State::Main ? "StationSelectorBtn" : "";
}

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
  const auto stocks = [] { return "StockButton"; };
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
      Arrow("OpenStocksArrow", stocks).Bind(tutorial->Arrow_OpenStockPanelButton),
      Arrow("CloseStocksArrow", stocks)
          .Holding({CloseHint()})
          .Bind(tutorial->Arrow_CloseStockPanelButton),
  };
  return Node("TutorialsPanel", parts).Bind(ui.TutorialsPanel);
}

}  // namespace rv
