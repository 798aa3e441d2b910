#pragma once

#include <string>

#include "core/Declarations.h"
#include "platform/scene/Object.h"

namespace rv {

/// The sign-in screen's message line, and its choice between cloud and device progress.
class OnlineServicesUI : public Component {
 public:
  void ShowUseSavePermissionUI();
  void OnClickYesBtn();
  void OnClickNoBtn();
  void EnableBtns(bool shown);
  void SetSignInMsgText(const std::string& message);
  void ShowLeaderboard();

  Ref<Object> YesBtn;
  Ref<Object> NoBtn;
  Ref<Label> SignInMsgTxt;

 protected:
  void OnStarted() override;
};

}  // namespace rv
