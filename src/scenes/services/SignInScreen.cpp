/*
 * Builds the sign-in dialog, with its message, a status line and a choice between the game on this
 * device and its cloud copy. OnlineServicesUI owns the message, the choice and the figures of both
 * games; the builders bind their labels straight to its fields and send Yes and No to its methods.
 */
#include "scenes/Screens.h"
#include "scenes/kit/Kit.h"
#include "services/OnlineServicesScript.h"
#include "services/OnlineServicesUI.h"
#include "ui/UIManager.h"

namespace rv {
namespace {

using namespace theme;

// Binds through a reference to the caller's field, so the field must be a member that lasts, not a
// local copy.
Node Fact(std::string name, std::string caption, Ref<Label>& field) {
  return Well({Caption("", std::move(caption)),
               Heading(std::move(name)).TextSize(48).TextColor(kBrass).Bind(field)})
      .Gap(4)
      .Padding(20, 16);
}

// Both summaries use the same names for their facts, so a search by name has to start from
// DeviceGame or CloudGame to tell them apart.
Node GameSummary(std::string name, std::string title, std::string_view icon,
                 OnlineServicesUI::Summary& summary) {
  return Card({IconText(icon, Heading("", std::move(title)), kText),
               Fact("CompanyValue", "Company value", summary.companyValue),
               Fact("Balance", "Balance", summary.balance),
               Fact("Offices", "Offices", summary.offices)})
      .Named(std::move(name))
      .Gap(16);
}

// Starts hidden and is bound as a whole, so the question, both summaries and both buttons appear
// together.
Node Choice(OnlineServicesUI& panel) {
  return Column({
                    Row({GameSummary("DeviceGame", "This device", "save", panel.device),
                         GameSummary("CloudGame", "Cloud copy", "cloud", panel.cloud)
                             .Edge(kCanDo, 5)}),
                    Caption("",
                            "Yes replaces all progress on this device with the cloud copy. With "
                            "No, this game replaces that copy at the next station.")
                        .Wrapped(),
                    Row({SteelButton("NoBtn", "No, keep mine")
                             .OnClick(panel, &OnlineServicesUI::OnClickNoBtn),
                         GreenButton("YesBtn", "Yes", "cloud")
                             .OnClick(panel, &OnlineServicesUI::OnClickYesBtn)}),
                })
      .Hidden()
      .Bind(panel.choice);
}

Node Emblem() {
  const Node cloud = Icon("cloud", 170).Tint(kText).With<TweenAnimation>(Bob(16, 1.6));
  return Row({Art("", "Images/Emblem").Size(260), Icon("swap", 96).Tint(kQuiet),
              Node("", {cloud}).Size(260).Ground(kEnergyFinish.lip, kRound).Edge(kEnergy, 8)})
      .Justify(0.5)
      .Gap(48);
}

}  // namespace

Node SignInScreen(Object& manager) {
  OnlineServicesUI& panel = *manager.Get<OnlineServicesUI>();
  // The empty action leaves out the close control, and Dialog then pads the frame evenly instead
  // of placing it where a screen lies.
  return Dialog("SignInPanel", "Sign in", {},
                {Emblem().Margin({0, 16, 0, 16}),
                 Heading("SignInMessage").TextSize(62).Bind(panel.SignInMsgTxt), Choice(panel),
                 Caption("ServicesStatus").Bind(manager.Get<OnlineServicesScript>()->logTxt)})
      .Bind(manager.Get<UIManager>()->SignInPanel);
}

}  // namespace rv
