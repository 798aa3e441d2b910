#include "scenes/kit/Kit.h"

namespace rv {

using namespace theme;

namespace {

constexpr double kTitleHeight = 132;
constexpr double kInset = 36;

Node TitlePlate(std::string title) {
  const Node label = Heading("Title", std::move(title)).TextSize(kTitleText).TextColor(kInk);
  return Node("", {label.Height(Fill())})
      .Size(780, kTitleHeight)
      .Padding(30, 0)
      .Ground(kBrassFinish.top, kBrassFinish.bottom, kCorner)
      .Edge(kBrassEdge, 5)
      .Floating(0.5, 0, {0, -kTitleHeight / 2});
}

Node Frame(std::string title, Action onClose, const Nodes& children) {
  const double top = title.empty() ? kInset : kTitleHeight / 2 + 32;
  const Node frame = Column(children)
                         .Named("Frame")
                         .Padding({kInset, top, kInset, kInset})
                         .Ground(kPanel, 44)
                         .Edge(kBrassEdge, 6);
  if (!title.empty()) frame.Holding({TitlePlate(std::move(title))});
  if (onClose) frame.Holding({CloseButton().Floating(1, 0, {8, -50}).OnClick(std::move(onClose))});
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
      .Padding({32, kTitleHeight / 2 + 28, 32, 28});
}

Node Dialog(std::string name, std::string title, Action onClose, const Nodes& children) {
  return Overlay(std::move(name), Frame(std::move(title), std::move(onClose), children))
      .Padding(56);
}

Node FullDialog(std::string name, std::string title, Action onClose, const Nodes& children) {
  const Node frame = Frame(std::move(title), std::move(onClose), children);
  return Overlay(std::move(name), frame.Height(Fill()))
      .Padding({32, kTopBarHeight + kTitleHeight / 2 + 28, 32, kMenuBarHeight + 28});
}

}  // namespace rv
