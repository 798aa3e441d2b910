#include "platform/base/Strings.h"
#include "scenes/Screens.h"
#include "scenes/kit/Kit.h"
#include "scenes/shell/HelpText.h"
#include "ui/HelpPanel.h"

namespace rv {

using namespace theme;

namespace {

constexpr double kSceneHeight = 520;
constexpr double kTitleHeight = 100;
constexpr double kPointHeight = 310;

Node Illustration(const HelpTopic& topic) {
  const Node row = Row({}).Gap(16).Anchor(0.5, topic.outdoors ? 1 : 0.5);
  const Length height = topic.scene.size() == 1 ? Length(472) : Fit();
  for (const char* path : topic.scene) row.Holding({Art("", path).Height(height).Anchor(0.5, 1)});
  if (!topic.outdoors) return Stack({row}).Height(kSceneHeight).Padding(kGap).Ground(kInk, kCorner);

  const Node ground = Node().Height(40).Floating(0.5, 1).Ground(Color::Rgb(0x4B4038), 14);
  return Stack({Art("", "Images/World/Cloud2").Size(320, 130).Anchor(0.08, 0.08),
                Art("", "Images/World/Cloud4").Size(240, 100).Anchor(0.92, 0.2), ground, row})
      .Height(kSceneHeight)
      .Padding({24, 0, 24, 40})
      .Ground(Color::Rgb(0x5C93B5), Color::Rgb(0xD8DDC0), kCorner);
}

Node Point(const HelpPoint& point, int number) {
  const Node words = Column({
      Heading("PointTitle", point.heading).TextSize(50).TextColor(kBrass).Left(),
      Text("PointText", point.text).TextSize(42).Wrapped().Left(),
  });
  return Row({Stack({Art("", point.picture)}).Size(250).Padding(18).Ground(kInk, kCorner),
              words.Gap(6)})
      .Named(Format("Point{}", number))
      .Height(kPointHeight)
      .Gap(32)
      .Padding(30, 0)
      .Ground(kRaised, kCorner)
      .Edge(kEdge)
      .Setup<Animator>([](Animator& animator) { animator.OnActive(PopIn()); });
}

Node Dots(std::size_t page) {
  const Node dots = Row({}).Width(Fit()).Gap(14);
  for (std::size_t i = 0; i < HelpTopics().size(); ++i) {
    dots.Holding({Node().Size(i == page ? 56 : 24, 24).Ground(i <= page ? kBrass : kEdge, kRound)});
  }
  return dots;
}

Node Page(std::size_t index, Slot& slot) {
  const HelpTopic& topic = HelpTopics()[index];
  // A point that is not revealed yet leaves its place empty.
  const Node page = Column({
      Illustration(topic),
      Row({Heading("PageTitle", topic.title).TextSize(kTitleText).Left(), Dots(index)})
          .Height(kTitleHeight)
          .Padding(12, 0),
  });
  const auto add = [&](Node element) {
    page.Holding({element});
    slot.slotsArray.emplace_back(&*element);
  };
  int number = 0;
  for (const HelpPoint& point : topic.points) add(Point(point, ++number));
  add(Node().Height(0));
  return page.Named(Format("HelpPage{}", index + 1))
      .Height(kSceneHeight + kTitleHeight + kGap + 3 * (kPointHeight + kGap));
}

}  // namespace

Node HelpPages(Object& manager) {
  HelpPanel& help = *manager.Get<HelpPanel>();
  Nodes content;
  for (std::size_t i = 0; i < HelpTopics().size(); ++i) {
    content.push_back(Page(i, help.pages.emplace_back()));
  }
  content.push_back(BrassButton("NextButton", "Next", "right")
                        .Height(140)
                        .OnClick(help, &HelpPanel::NextInfo)
                        .Bind(help.nextButton));
  const Node dialog = Dialog(
      "HelpPanel", "How to play", [&help] { help.DisableHelpPanel(); }, content);
  help.closeButton = dialog->Find("CloseButton");
  return dialog.Bind(help.helpPanel);
}

}  // namespace rv
