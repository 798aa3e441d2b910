#include "scenes/kit/Kit.h"

namespace rv {

using namespace theme;

namespace {

constexpr double kInset = 36;
/// From the middle of the view to the middle of the close control. It stays clear of the title
/// plate and of the side buttons of the main view, so that a second tap on it, after its
/// screen has gone, lands on nothing.
constexpr double kCloseAcross = 450;

Node TitlePlate(std::string title) {
  const Node label = Heading("Title", std::move(title)).TextSize(kTitleText).TextColor(kInk);
  return Node("", {label.Height(Fill())})
      .Size(740, kTitlePlateHeight)
      .Padding(30, 0)
      .Ground(kBrassFinish.top, kBrassFinish.bottom, kCorner)
      .Edge(kBrassEdge, 5)
      .Floating(0.5, 0, {0, -kTitlePlateHeight / 2});
}

Node Frame(std::string title, Action onClose, const Nodes& children) {
  const double top = title.empty() ? kInset : kTitlePlateHeight / 2 + 32;
  const Node frame = Column(children)
                         .Named("Frame")
                         .Padding({kInset, top, kInset, kInset})
                         .Ground(kPanel, 44)
                         .Edge(kBrassEdge, 6);
  if (!title.empty()) frame.Holding({TitlePlate(std::move(title))});
  if (onClose) frame.Holding({CloseButton(std::move(onClose))});
  return frame;
}

Node Overlay(std::string name, Node frame) {
  return Node(std::move(name), {frame})
      .Ground(kShade)
      .Blocking()
      .Hidden()
      .Setup<Entrance>([&](Entrance& entrance) { entrance.sliding = &*frame; });
}

}  // namespace

Node Screen(std::string name, std::string title, Action onClose, const Nodes& children) {
  const Node frame = Frame(std::move(title), std::move(onClose), children);
  return Overlay(std::move(name), frame.Height(Fill()))
      .Margin({0, kTopBarHeight, 0, kMenuBarHeight})
      .Padding({32, kFrameTop - kTopBarHeight, 32, 28});
}

Node CloseButton(Action onClose, double top) {
  return CloseButton()
      .Floating(0.5, 0, {kCloseAcross, top - kTouch / 2})
      .OnClick(std::move(onClose));
}

Node Dialog(std::string name, std::string title, Action onClose, const Nodes& children) {
  // One that can be closed lies where a screen does, so that its close control does too.
  const bool closable = static_cast<bool>(onClose);
  const Node frame = Frame(std::move(title), std::move(onClose), children);
  if (!closable) return Overlay(std::move(name), frame).Padding(56);
  return Overlay(std::move(name), frame.Anchor(0.5, 0)).Padding({56, kFrameTop, 56, 56});
}

Node FullDialog(std::string name, std::string title, Action onClose, const Nodes& children) {
  const Node frame = Frame(std::move(title), std::move(onClose), children);
  return Overlay(std::move(name), frame.Height(Fill()))
      .Padding({32, kFrameTop, 32, kMenuBarHeight + 28});
}

}  // namespace rv
