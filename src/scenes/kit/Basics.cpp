/*
 * Supplies the layout, text and picture pieces that screens are composed from. Each builder
 * creates an object, sets its defaults and returns a Node, which is only a handle, so calls
 * chained by the caller change that same object and override the defaults. The pieces are layered:
 * Heading restyles Text, and Figure restyles Heading.
 */
#include "scenes/kit/Kit.h"

namespace rv {

using namespace theme;

namespace {

Node Flowing(Flow flow, const Nodes& children) {
  const Node node = Node("", children).Height(Fit()).Gap(kGap);
  // Without a flow the node would stack its children on top of each other.
  node->box.flow = flow;
  return node;
}

Node Scrolling(std::string name, Node content, bool sideways) {
  // The content is pinned to the viewport's top left corner, so it starts at its beginning, and
  // clipping hides what runs past the edges.
  return Node(std::move(name), {Node("Viewport", {content.Anchor(0, 0)}).Clipped()})
      .Setup<ScrollView>([&](ScrollView& view) {
        // The address of the object itself, not of the local handle, which ends with this call.
        view.content = &*content;
        view.horizontal = sideways;
        view.vertical = !sideways;
      });
}

}  // namespace

Node Row(const Nodes& children) { return Flowing(Flow::Row, children); }

Node Column(const Nodes& children) { return Flowing(Flow::Column, children); }

Node Stack(const Nodes& children) { return Node("", children); }

Node Grid(int columns, double cellHeight, const Nodes& children) {
  const Node grid = Flowing(Flow::Grid, children);
  grid->box.columns = columns;
  grid->box.cellHeight = cellHeight;
  return grid;
}

Node Spacer() { return Node(); }

Node Card(const Nodes& children) {
  return Column(children).Padding(28).Ground(kRaised, kCorner).Edge(kEdge);
}

Node Well(const Nodes& children) { return Column(children).Padding(kGap).Ground(kInk, kCorner); }

Node ScrollList(std::string name, Node content) {
  return Scrolling(std::move(name), content, false);
}

Node ScrollStrip(std::string name, Node content) {
  // As wide as its items need, so that there is something to scroll, and as high as the strip.
  return Scrolling(std::move(name), content.Size(Fit(), Fill()), true);
}

Node Text(std::string name, std::string text) {
  return Node(std::move(name)).Height(Fit()).Setup<Label>([&](Label& label) {
    label.text = std::move(text);
    label.style.size = kBodyText;
    label.color = kText;
  });
}

Node Caption(std::string name, std::string text) {
  return Text(std::move(name), std::move(text)).TextSize(kSmallText).TextColor(kQuiet);
}

Node Heading(std::string name, std::string text) {
  return Text(std::move(name), std::move(text)).TextFont(Font::Title).TextSize(kHeadingText);
}

Node Figure(std::string name, std::string text) {
  return Heading(std::move(name), std::move(text)).TextSize(kFigureText).TextColor(kBrass);
}

Node Art(std::string name, std::string_view path) {
  // The Image is added even for an empty path, so Bind can still find it and a picture can be
  // loaded later.
  return Node(std::move(name)).Setup<Image>([path](Image& image) {
    if (!path.empty()) image.Load(path);
  });
}

Node Icon(std::string_view icon, double side) {
  return Art("", "Icons/" + std::string(icon)).Size(side).Tint(kBrass);
}

Node IconText(std::string_view icon, Node text, Color color) {
  return Row({Icon(icon, 52).Tint(color), text.Width(Fit()).TextColor(color)}).Gap(10).Width(Fit());
}

Node Alert(std::string name, std::string text) {
  // The sign floats 32 from the left and is 44 wide, outside the flow, so the left padding of 32 +
  // 44 + 12 = 88 starts the text 12 after it.
  constexpr double kSign = 44;
  // The ground comes before the label, because a plate has to be the first widget of its object to
  // lie behind the others.
  return Node(std::move(name))
      .Ground(kInk, kRound)
      .Setup<Label>([&](Label& label) {
        label.text = std::move(text);
        label.style.size = kBodyText;
        label.style.font = Font::Bold;
        label.color = kCannot;
      })
      .Size(Fit(), Fit())
      .Padding({32 + kSign + 12, 10, 36, 10})
      .Holding({Icon("warning", kSign).Tint(kCannot).Floating(0, 0.5, {32, 0})});
}

Node Badge(std::string name) {
  return Node(std::move(name)).Size(40).Floating(1, 0).Ground(kCanDo, kRound).Edge(kInk, 4);
}

}  // namespace rv
