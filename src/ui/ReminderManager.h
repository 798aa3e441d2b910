#pragma once

#include <string>
#include <vector>

#include "core/Declarations.h"
#include "platform/scene/Event.h"
#include "platform/scene/Object.h"
#include "platform/scene/PerScene.h"

namespace rv {

enum class ReminderType {
  notEnoughOffice,
  contractValidation,
  inventoryConfirmSell,
  inventoryConfirmEquip,
  inventoryFull,
  contractRefresh,
  contractRefreshLowEnergy,
  noTickets,
  buyStation,
  notEnoughEnergy,
};

/// The game's one modal message box. A new message replaces the one that is open, and may be
/// opened at any time after the scene is built.
class ReminderManager : public Component {
 public:
  static inline auto& instance = PerScene<Ref<ReminderManager>>();

  /// The close button reads "Close" and only closes; `closeAction` is not used. The main button
  /// closes the dialog only through an action such as Closer(). The size is the least that the
  /// dialog takes, in units of a view 800 wide.
  void OpenReminder(ReminderType reminderType, const std::string& reminderMessage,
                    const std::string& mainActionBtnText, float reminderWidth, float reminderHeight,
                    const std::vector<Action>& mainAction = {}, const Action& closeAction = {});
  /// The close button runs `closeAction`, if there is one, and then closes.
  void OpenReminder(ReminderType reminderType, const std::string& reminderMessage,
                    const std::string& mainActionBtnText, const std::string& closeActionBtnText,
                    float reminderWidth, float reminderHeight,
                    const std::vector<Action>& mainAction, const Action& closeAction = {});
  void CloseReminderInstantly();
  void CloseReminderDelayed();
  bool IsOpen() const { return ReminderPopup->Active(); }
  /// Open with a main button: the player is being asked something.
  bool AsksQuestion() const;
  /// CloseReminderInstantly, for a list of actions.
  static Action Closer();
  /// Raised once the dialog has closed, however it was closed.
  Event onClosed;

  /// The main action cannot be undone, so the close button is the one offered. Each
  /// OpenReminder clears it.
  bool mainActionErases = false;
  /// Covers the view.
  Ref<Object> ReminderPopup;
  /// The frame inside it.
  Ref<Object> ReminderTransform;
  Ref<Label> ReminderMessageText;
  Ref<Button> MainActionBtn;
  Ref<Label> MainActionBtnText;
  Ref<Button> CloseBtn;
  Ref<Label> CloseBtnText;
  /// Keeps the room for the message from falling below the height that was asked for.
  Ref<Object> heightKeeper;
  Ref<Image> emblem;
  /// Says what kind of message it is.
  Ref<Label> title;

 private:
  void OnCreated() override;
  void Resize(float width, float height);
  void Close();
};

}  // namespace rv
