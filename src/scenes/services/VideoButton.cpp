/*
 * Builds the button that offers a rewarded video, in one of two looks: a green plate for a free
 * ticket or a round one for energy. Either way the offer and the counter are bound to the
 * VideoRewardButton and share one place in a stack, so they are meant to show in turn.
 */
#include "platform/base/Strings.h"
#include "scenes/Screens.h"
#include "scenes/kit/Kit.h"
#include "services/VideoRewardButton.h"

namespace rv {
namespace {

using namespace theme;

Node TicketButton(const Node& button, VideoRewardButton& video) {
  const Node offer = Text("VideoOffer", "Free ticket").Bind(video.rewardedInfo);
  const Node counter = Text("VideoCounter").Bind(video.Counter);
  const Node texts = Stack(
      {offer.TextFont(Font::Bold).TextColor(kInk), counter.TextFont(Font::Bold).TextColor(kInk)});
  button.Holding({Row({Icon("video", 56).Tint(kInk), texts}).Gap(8).Height(Fill())});
  return Raised(button, kGreenFinish).Height(kTouch).Padding({24, 0, 16, 8});
}

Node EnergyButton(const Node& button, VideoRewardButton& video) {
  const Node disc = Node("", {Icon("video", 68).Tint(kEnergy).Margin({0, 0, 0, 12})})
                        .Size(128)
                        .Anchor(0.5, 0)
                        .Ground(kRaised, kPanel, kRound)
                        .Edge(kEnergy, 4);
  // The amount comes from the constant of VideoRewardButton, so that the label follows any change
  // to it.
  const Node amount = Caption("VideoOffer", Format("+{}", VideoRewardButton::kEnergy));
  const Node offer = IconText("bolt", amount.TextFont(Font::Bold), kEnergy).Gap(0);
  // Relies on the icon being the first child of what IconText returns.
  offer->ChildAt(0).box.width = offer->ChildAt(0).box.height = 38;
  const Node plate = Stack({offer.Bind(video.rewardedInfo),
                            Caption("VideoCounter").TextColor(kText).Bind(video.Counter)});
  // The disc of 128 and the plate of 48 overlap by 24 in a height of 152, so the plate covers the
  // foot of the disc.
  return button.Size(150, 152).Holding(
      {disc, plate.Size(136, 48).Anchor(0.5, 1).Ground(kInk, kRound).Edge(kEnergy, 2)});
}

}  // namespace

Node VideoButton(std::string name, bool paysTicket) {
  const Node button = Node(std::move(name)).With<Button>();
  VideoRewardButton& video = button->Add<VideoRewardButton>();
  video.isTicket = paysTicket;
  return paysTicket ? TicketButton(button, video) : EnergyButton(button, video);
}

}  // namespace rv
