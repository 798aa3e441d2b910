#include "scenes/Screens.h"
#include "scenes/kit/Kit.h"
#include "ui/ReminderManager.h"

namespace rv {

using namespace theme;

namespace {

constexpr double kEmblem = 168;

Node Emblem(ReminderManager& reminder) {
  return Stack({Icon("info", 108).Tint(kInk).Bind(reminder.emblem)})
      .Size(kEmblem)
      .Ground(kBrassFinish.top, kBrassFinish.bottom, kRound)
      .Edge(kBrassEdge, 6)
      .Floating(0.5, 0, {0, -kEmblem / 2});
}

}  // namespace

Node ReminderDialog(Object& manager) {
  ReminderManager& reminder = *manager.Get<ReminderManager>();
  const Node message = Text("ReminderText").TextSize(52).Wrapped();
  const Node dialog = Dialog("ReminderPopup", "", nullptr,
                             {
                                 Stack({Node().Height(0).Bind(reminder.heightKeeper),
                                        message.Bind(reminder.ReminderMessageText)})
                                     .Height(Fit())
                                     .Margin({24, kEmblem / 2, 24, 24}),
                                 Row({
                                     SteelButton("ReminderCloseButton", "Close")
                                         .Bind(reminder.CloseBtn)
                                         .Bind(reminder.CloseBtnText),
                                     BrassButton("ReminderMainButton", "")
                                         .Bind(reminder.MainActionBtn)
                                         .Bind(reminder.MainActionBtnText),
                                 }),
                                 Emblem(reminder),
                             });
  reminder.ReminderTransform = dialog->Find("Frame");
  return dialog.Bind(reminder.ReminderPopup);
}

}  // namespace rv
