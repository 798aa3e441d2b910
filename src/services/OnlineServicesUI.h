#pragma once

#include <string>

#include "core/Declarations.h"
#include "platform/scene/Object.h"

namespace rv {

/// The sign-in screen's message line, and its choice between cloud and device progress.
class OnlineServicesUI : public Component {
 public:
  /// What one of the two games has reached.
  struct Summary {
    Ref<Label> companyValue;
    Ref<Label> balance;
    Ref<Label> offices;
  };

  void ShowUseSavePermissionUI();
  void OnClickYesBtn();
  void OnClickNoBtn();
  void ShowLeaderboard();
  /// Shows or hides the whole choice, with its two buttons.
  void EnableBtns(bool shown);
  void SetSignInMsgText(const std::string& message);

  Ref<Label> SignInMsgTxt;
  Ref<Object> choice;
  Summary cloud;
  Summary device;

 private:
  void OnStarted() override;
};

}  // namespace rv
