/*
 * Builds the dialog that shows what was earned during an absence, with Continue and the dialog's
 * own callback both running UIManager::onClickManager and the video button handed to
 * VideoRewardOffers through a bound field.
 */
#include "scenes/Screens.h"
#include "scenes/kit/Kit.h"
#include "services/VideoRewardOffers.h"
#include "ui/UIManager.h"

namespace rv {

using namespace theme;

Node WelcomeBackScreen(Object& manager) {
  UIManager& ui = *manager.Get<UIManager>();
  // The amount is not bound to a field, as the panel and the video button are. Its name,
  // IdleProfitsText, is the only handle given to it here, so take care when renaming it.
  const Nodes content = {
      Stack({Art("", "Images/WelcomeBack").Size(1100, 572).Anchor(0.5, 1)})
          .Height(660)
          .Padding(24)
          .Ground(Color::Rgb(0x2F5470), Color::Rgb(0x86AEB9), kCorner),
      Well({
               Caption("", "While you were away, your train earned").TextSize(44),
               Figure("IdleProfitsText").TextSize(120).Height(150),
           })
          .Gap(4)
          .Padding(36)
          .Edge(kBrassEdge),
      Caption("", "It is in your account. Watch a video for four times as much on top.")
          .TextSize(38),
      Row({
          BrassButton("ContinueButton", "Continue")
              .Height(140)
              .Sound("coins")
              .OnClick(ui, &UIManager::onClickManager),
          GreenButton("WelcomeVideoButton", "Bonus x4", "play")
              .Height(140)
              .Bind(manager.Get<VideoRewardOffers>()->onLoadAdButton),
      }),
  };
  return Dialog(
             "LoadGamePanel", "Welcome back", [&ui] { ui.onClickManager(); }, content)
      .Bind(ui.LoadGamePanel);
}

}  // namespace rv
