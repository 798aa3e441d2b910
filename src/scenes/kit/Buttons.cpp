/*
 * Builds the buttons and sliders. The coloured buttons all go through PlateButton, which lays an
 * optional icon and a label in a row, gives it a raised plate and adds the Button. For the sliders
 * the Slider component is added first, because the fill and the handle are then bound into its
 * fields.
 */
#include "scenes/kit/Kit.h"
#include "scenes/kit/ScrollHints.h"

namespace rv {

using namespace theme;

namespace {

Node FillArea(Slider& slider, Color color) {
  // Anchored at the left edge, where the bar begins.
  const Node fill = Node("Fill").Anchor(0, 0.5).Ground(color, kRound).Bind(slider.fill);
  return Node("FillArea", {fill}).Ground(kInk, kRound);
}

}  // namespace

Node Raised(Node node, const Finish& finish) {
  // Ground adds the plate if there is none, and Setup then finds that same plate to give it its
  // lip.
  return node.Ground(finish.top, finish.bottom, 24).Setup<Plate>([&](Plate& plate) {
    plate.lip = finish.lip;
    plate.lipHeight = kLip;
  });
}

Node PlateButton(std::string name, std::string text, const Finish& finish, std::string_view icon) {
  // The name is copied, not moved, because the label's name is made from it below: "CollectButton"
  // gets "CollectButtonText".
  const Node button = Row({}).Named(name).Height(kTouch).Gap(12).Justify(0.5);
  if (!icon.empty()) button.Holding({Icon(icon, 56).Tint(finish.text)});
  const Node label = Text(name + "Text", text).TextFont(Font::Bold).TextSize(46);
  // Beside an icon the label takes only the room it needs, so that the two stay together.
  button.Holding({label.TextColor(finish.text).Size(icon.empty() ? Fill() : Fit(), Fill())});
  // The empty label is still a child of the row, so a gap of 12 would push the centred icon 6 to
  // the left.
  if (text.empty() && !icon.empty()) button.Gap(0);
  // The bottom padding keeps the icon and label on the face of the plate, above its lip.
  return Raised(button, finish).Padding({20, 0, 20, kLip}).With<Button>();
}

Node BrassButton(std::string name, std::string text, std::string_view icon) {
  return PlateButton(std::move(name), std::move(text), kBrassFinish, icon);
}

Node GreenButton(std::string name, std::string text, std::string_view icon) {
  return PlateButton(std::move(name), std::move(text), kGreenFinish, icon);
}

Node SteelButton(std::string name, std::string text, std::string_view icon) {
  return PlateButton(std::move(name), std::move(text), kSteelFinish, icon);
}

Node RoundButton(std::string name, std::string_view icon) {
  return Node(std::move(name), {Icon(icon, 68)})
      .Size(kTouch)
      .Ground(kRaised, kPanel, kRound)
      .Edge(kBrassEdge, 4)
      .With<Button>();
}

Node ScrollArrow(std::string name, std::string_view icon, double side, Vec2 plate, double iconSide,
                 double inset) {
  // The inset points inwards from either side: with an inset of 20, a side of 1 moves the plate by
  // -20 and a side of 0 by +20.
  const Node shown = Node("", {Icon(icon, iconSide).Tint(kText)})
                         .Size(plate.x, plate.y)
                         .Floating(side, 0.5, {side > 0.5 ? -inset : inset, 0})
                         .Ground(kPanel.WithAlpha(0.85), kRound)
                         .Edge(kBrassEdge, 4);
  const Node arrow = Node(std::move(name), {shown}).With<Button>().With<TappableWhileShown>();
  arrow->pose.alpha = 0;
  return arrow;
}

Node CloseButton() {
  // Ground and Edge find the plate that RoundButton made and recolour it, and Tint replaces the
  // brass of its icon.
  return RoundButton("CloseButton", "close")
      .Ground(kRedFinish.top, kRedFinish.bottom, kRound)
      .Edge(kInk, 6)
      .Tint(kInk);
}

Node HandleSlider(std::string name, float lowest, float highest, Color color) {
  const Node node = Node(std::move(name)).Height(kTouch);
  Slider& slider = node->Add<Slider>();
  slider.minValue = lowest;
  slider.maxValue = highest;
  const Node handle = Raised(Node("Handle").Size(72, 104), kBrassFinish).Bind(slider.handle);
  // The handle is listed after the bar. The bar is only 30 high, while the node keeps the full
  // touch height for the finger.
  return node.Holding({FillArea(slider, color).Height(30).Margin({24, 0, 24, 0}), handle});
}

Node ProgressBar(std::string name, Color color) {
  const Node node = Node(std::move(name)).Height(24);
  Slider& slider = node->Add<Slider>();
  // The range is left at the Slider's own defaults.
  slider.displayOnly = true;
  return node.Holding({FillArea(slider, color)});
}

}  // namespace rv
