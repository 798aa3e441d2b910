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

/// Gives the primary look to the button that the dialog offers: the main one, unless its action
/// cannot be undone.
class Offer : public Component {
 public:
  explicit Offer(ReminderManager& reminder) : reminder_(reminder) {}

  void OnFrame() override {
    const bool erases = reminder_.mainActionErases;
    if (erases == erases_) return;
    erases_ = erases;
    Refinish(reminder_.MainActionBtn->Owner(), erases ? kRedFinish : kBrassFinish);
    Refinish(reminder_.CloseBtn->Owner(), erases ? kBrassFinish : kSteelFinish);
  }

 private:
  static void Refinish(Object& button, const Finish& finish) {
    Raised(Node(button), finish).TextColor(finish.text);
  }

  ReminderManager& reminder_;
  bool erases_ = false;
};

}  // namespace

Node ReminderDialog(Object& manager) {
  ReminderManager& reminder = *manager.Get<ReminderManager>();
  manager.Add<Offer>(reminder);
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
