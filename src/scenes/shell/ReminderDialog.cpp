#include "scenes/Screens.h"
#include "scenes/kit/Kit.h"
#include "ui/ReminderManager.h"

namespace rv {

using namespace theme;

namespace {

constexpr double kEmblem = 132;

Node Emblem(ReminderManager& reminder) {
  return Stack({Icon("info", 84).Tint(kInk).Bind(reminder.emblem)})
      .Size(kEmblem)
      .Ground(kBrassFinish.top, kBrassFinish.bottom, kRound)
      .Edge(kBrassEdge, 6);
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
  // The disc does what the dialog's own close button does.
  const auto close = [&reminder] { reminder.CloseBtn->onClick.Raise(); };
  const Node dialog =
      Dialog("ReminderPopup", "Notice", close,
             {
                 Row({Emblem(reminder), Stack({Node().Height(0).Bind(reminder.heightKeeper),
                                               message.Bind(reminder.ReminderMessageText)})
                                            .Height(Fit())})
                     .Gap(32)
                     .Padding({24, 24, 24, 24}),
                 Row({
                     SteelButton("ReminderCloseButton", "Close")
                         .Bind(reminder.CloseBtn)
                         .Bind(reminder.CloseBtnText),
                     BrassButton("ReminderMainButton", "")
                         .Bind(reminder.MainActionBtn)
                         .Bind(reminder.MainActionBtnText),
                 }),
             });
  reminder.ReminderTransform = dialog->Find("Frame");
  reminder.title = dialog->Find<Label>("Frame/Title");
  return dialog.Bind(reminder.ReminderPopup);
}

}  // namespace rv
