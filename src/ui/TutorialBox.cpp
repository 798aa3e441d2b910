/*
 * Puts tutorial lines on screen: picks the top or bottom box, sets the speaker's picture and types
 * the text out bit by bit. Showing a box rebinds the label, button and avatar members, which the
 * typing routine and ClearTutorialBox then work on. The OK button appears once the typing is done,
 * but the action of a line without that button runs as soon as the typing has been started.
 */
#include "core/gamemanager.h"
#include "platform/base/Strings.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/TutorialManager.h"
#include "ui/TutorialScript.h"
#include "ui/UIManager.h"

namespace rv {
namespace {

constexpr const char* kTypewriter = "SetTutorialMessage";
constexpr double kSecondsPerCharacter = 0.0065;

}  // namespace

// With TutorialPosition::none both boxes are hidden, and the three members point into the bottom
// one.
void UIManager::ShowTutorial(TutorialPosition position) {
  TutorialBoxTop->SetActive(position == TutorialPosition::Top);
  TutorialBoxBottom->SetActive(position == TutorialPosition::Bottom);
  const Object& box = position == TutorialPosition::Top ? *TutorialBoxTop : *TutorialBoxBottom;
  TutorialMessageText = box.Find<Label>("TutorialText");
  TutorialOkButton = box.Find<Button>("OkBtn");
  Tutorial_CharacterAvatar = box.Find<Image>("Avatar");
}

void UIManager::ShowTutorial(TutorialPosition position, const std::string& tutorialMessage,
                             TutorialPhase currentTutorialPhase, Action okAction, bool showOkButton,
                             bool blockClickAfterTutorialMessage,
                             const std::function<void(TutorialPhase)>& tutorialAction) {
  ShowTutorial(position);
  const bool manager =
      gamemanager::tutorialManagerObj->CurrentTutorialSpeaker == TutorialSpeaker::Manager;
  Tutorial_CharacterAvatar->picture = manager ? TutorialManagerAvatar : TutorialPlayerAvatar;
  // Stops a line that is still being typed; otherwise two routines would write into the same
  // label.
  Cancel(kTypewriter);
  StartRoutine(kTypewriter,
               SetTutorialMessage(tutorialMessage, showOkButton, blockClickAfterTutorialMessage));
  // Without this, the previous line's action would stay on the button and one press would advance
  // twice.
  TutorialOkButton->onClick.Clear();
  TutorialOkButton->onClick.Add(std::move(okAction));
  TutorialBoxTop->catchesClicks = TutorialBoxBottom->catchesClicks =
      currentTutorialPhase != TutorialPhase::CloseStocksPanel;
  if (tutorialAction && !showOkButton) tutorialAction(currentTutorialPhase);
}

void UIManager::ShowTutorial(TutorialPosition position, const std::string& tutorialMessage,
                             TutorialPhase currentTutorialPhase, Action okAction, bool showOkButton,
                             bool blockClickAfterTutorialMessage, const Action& tutorialAction) {
  // Six arguments fit just the overload above, whose own tutorialAction is then empty, so the
  // action runs once, below.
  ShowTutorial(position, tutorialMessage, currentTutorialPhase, std::move(okAction), showOkButton,
               blockClickAfterTutorialMessage);
  if (tutorialAction && !showOkButton) tutorialAction();
}

// The message is taken by value because the routine outlives the call that starts it, and `rest`
// is a view into that copy.
Routine UIManager::SetTutorialMessage(std::string message, bool showOkButton,
                                      bool blockClickAfter) {
  TutorialOkButton->SetActive(false);
  TutorialMessageText->text.clear();
  for (std::string_view rest = message; !rest.empty();) {
    co_await Seconds(kSecondsPerCharacter);
    TakeCharacter(rest);
    // With 10 bytes in the message and 7 left in `rest`, the first 3 are shown.
    TutorialMessageText->text.assign(message, 0, message.size() - rest.size());
  }
  TutorialOkButton->SetActive(showOkButton);
  TutorialsPanel->catchesClicks = blockClickAfter;
  // The farewell has no OK button and no action to wait for, so the routine advances by itself, 3
  // seconds after the typing.
  if (!gamemanager::tutorialManagerObj->IsOnFarewell()) co_return;
  co_await Seconds(ScriptOf(TutorialPhase::End).delay);
  gamemanager::tutorialManagerObj->ShowNextTutorialInstruction();
}

void UIManager::ClearTutorialBox(bool tutorialEnded) {
  // A line that went on typing would set the blocker again when it was done.
  Cancel(kTypewriter);
  if (TutorialMessageText) TutorialMessageText->text.clear();
  TutorialBoxTop->SetActive(false);
  TutorialBoxBottom->SetActive(false);
  TutorialsPanel->catchesClicks = !tutorialEnded;
}

}  // namespace rv
