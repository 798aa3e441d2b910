/*
 * Fills and shows the single message box that the screens share. The shorter OpenReminder forwards
 * to the longer one, which rewrites the title, texts, button actions and size before it makes the
 * popup visible. Both ways of closing, at once or after a delay, end in Close, which raises
 * onClosed. The delayed close is a named timer, so it can be cancelled whenever the box is reused
 * or closed early.
 */
#include "ui/ReminderManager.h"

#include <algorithm>

#include "platform/widgets/Controls.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace rv {
namespace {

constexpr const char* kAutoClose = "CloseReminderPopUp";
constexpr double kAutoCloseSeconds = 5;

/// Layout units to one unit of the size that a caller asks for.
constexpr double kScale = 1.8;
// Layout units.
constexpr double kNarrowest = 1080;
constexpr double kWidest = 1328;
constexpr double kHeightAroundMessage = 380;

/// It only tells, so it has no main button.
bool IsNotice(ReminderType type) {
  return type == ReminderType::contractValidation || type == ReminderType::inventoryFull ||
         type == ReminderType::contractRefreshLowEnergy || type == ReminderType::noTickets;
}

std::string TitleOf(ReminderType type) {
  using enum ReminderType;
  switch (type) {
    case inventoryConfirmSell:
    case inventoryConfirmEquip:
    case contractRefresh:
    case buyStation: return "Please confirm";
    case contractValidation: return "Contracts";
    case noTickets: return "Tickets";
    default:
      // The other kinds serve warnings and questions alike.
      return "Notice";
  }
}

// The buttons are reused by every message, so the old actions are cleared first; otherwise they
// would run along with the new ones. Empty actions are skipped, which lets callers leave
// closeAction out.
void SetListeners(Button& button, const std::vector<Action>& actions) {
  button.onClick.Clear();
  for (const Action& action : actions) {
    if (action) button.onClick.Add(action);
  }
}

}  // namespace

void ReminderManager::OnCreated() {
  if (!instance) instance = this;
}

Action ReminderManager::Closer() {
  // The instance is looked up when the action runs, not when it is made.
  return [] { instance->CloseReminderInstantly(); };
}

void ReminderManager::OpenReminder(ReminderType reminderType, const std::string& reminderMessage,
                                   const std::string& mainActionBtnText, float reminderWidth,
                                   float reminderHeight, const std::vector<Action>& mainAction,
                                   const Action&) {
  OpenReminder(reminderType, reminderMessage, mainActionBtnText, "Close", reminderWidth,
               reminderHeight, mainAction);
}

// A countdown still pending belongs to the previous message and is cancelled first, or it would
// close the new one early.
void ReminderManager::OpenReminder(ReminderType reminderType, const std::string& reminderMessage,
                                   const std::string& mainActionBtnText,
                                   const std::string& closeActionBtnText, float reminderWidth,
                                   float reminderHeight, const std::vector<Action>& mainAction,
                                   const Action& closeAction) {
  // An open dialog stays up while it is rewritten: hiding it would restart its fade.
  Cancel(kAutoClose);
  title->text = TitleOf(reminderType);
  ReminderMessageText->text = reminderMessage;
  SetListeners(*MainActionBtn, mainAction);
  MainActionBtnText->text = mainActionBtnText;
  // AsksQuestion reads this button's visibility to tell a question from a notice.
  MainActionBtn->SetActive(!IsNotice(reminderType));
  SetListeners(*CloseBtn, {closeAction, [this] { CloseReminderInstantly(); }});
  CloseBtnText->text = closeActionBtnText;
  // A caller that wants the flag has to set it after OpenReminder returns.
  mainActionErases = false;
  emblem->Load(IsNotice(reminderType) ? "Icons/warning" : "Icons/info");
  Resize(reminderWidth, reminderHeight);
  ReminderPopup->SetActive(true);
  if (reminderType == ReminderType::notEnoughOffice) CloseReminderDelayed();
}

bool ReminderManager::AsksQuestion() const { return IsOpen() && MainActionBtn->Owner().Active(); }

void ReminderManager::Resize(float width, float height) {
  // A width of 705 becomes 1269 and is kept, while 500 gives 900 and is raised to 1080. A height
  // of 325 becomes 585, which leaves 205 for the message; small heights stop at 0.
  ReminderTransform->box.width = std::clamp(width * kScale, kNarrowest, kWidest);
  heightKeeper->box.height = std::max(0.0, height * kScale - kHeightAroundMessage);
}

void ReminderManager::CloseReminderInstantly() {
  // The timer is cancelled before Close, because a handler of onClosed may open another message
  // whose own countdown has to survive.
  Cancel(kAutoClose);
  Close();
}

void ReminderManager::CloseReminderDelayed() {
  // Asking again restarts the five seconds instead of adding a second timer.
  Cancel(kAutoClose);
  CallAfter(kAutoClose, kAutoCloseSeconds, [this] { Close(); });
}

void ReminderManager::Close() {
  // Read before the popup is hidden, since IsOpen looks at that same object. Closing a box that is
  // already closed raises nothing.
  const bool wasOpen = IsOpen();
  ReminderPopup->SetActive(false);
  if (wasOpen) onClosed.Raise();
}

}  // namespace rv
