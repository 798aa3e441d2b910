#include "core/gamemanager.h"
#include "platform/storage/Settings.h"
#include "scenes/Screens.h"
#include "scenes/kit/Kit.h"
#include "ui/HelpPanel.h"
#include "ui/ReminderManager.h"
#include "ui/UIManager.h"

namespace rv {

using namespace theme;

namespace {

constexpr const char* kName = "optionsPanel";

void Close() { NamedPanel::Hide(kName); }

Node Banner(UIManager& ui) {
  return Row({
                 Art("", "Images/Emblem").Size(280),
                 Column({
                            Figure("GameNameText").Left().Bind(ui.GameNameText),
                            Caption("CompanyNameText").TextSize(44).Left().Bind(ui.CompanyNameText),
                        })
                     .Gap(4),
             })
      .Gap(40)
      .Padding(40, 24)
      .Ground(kInk, kCorner);
}

/// A wide button that says what it does, in a label named after it with "Note" appended.
Node Option(const std::string& name, std::string_view icon, std::string word, std::string note,
            Color color = kBrass) {
  const Node words = Column({
      Text(name + "Text", std::move(word)).TextFont(Font::Bold).TextSize(52).Left(),
      Caption(name + "Note", std::move(note)).TextColor(Color::Rgb(0xB9C5CA)).Left(),
  });
  const Node row = Row({Icon(icon, 88).Tint(color), words.Gap(0)}).Named(name).Height(176).Gap(36);
  return Raised(row, kSteelFinish).Padding({44, 0, 32, 8}).With<Button>();
}

Node SaveOption(UIManager& ui) {
  static constexpr const char* kNote = "The game also saves itself every 15 seconds";
  static constexpr const char* kRevert = "RevertSaveNote";
  const Node option = Option("SaveButton", "save", "Save now", kNote);
  const Ref<Label> note = option->Find<Label>("SaveButtonNote");
  return option.OnClick([&ui, note] {
    note->text = ui.onClickSaveGame() ? "<color=#97D074>Your progress is saved</color>"
                                      : "<color=#F0A79D>The game could not be saved</color>";
    note->Cancel(kRevert);
    note->CallAfter(kRevert, 3, [note] { note->text = kNote; });
  });
}

void SignIn(UIManager& ui) {
  Close();
  // Over another screen the toggle would only close that one.
  if (UIManager::CurrentState != UIManager::State::Main) ui.onShowMain();
  ui.onCickSignIn();
}

void AskBeforeReset(UIManager& ui) {
  const Action reset = [&ui] {
    ui.onShowMain();
    ui.onClickReset();
  };
  ReminderManager::instance->OpenReminder(
      ReminderType::notEnoughEnergy,
      "Start again? You will lose your money, cars, offices and shares, and get no bonus for them. "
      "This cannot be undone.",
      "Reset", "Cancel", 705, 325, {reset, Close, ReminderManager::Closer()});
  ReminderManager::instance->mainActionErases = true;
}

}  // namespace

Node OptionsPanel(Object& manager) {
  UIManager& ui = *manager.Get<UIManager>();
  const Node terms = Option("TermsButton", "terms", "Terms", "Opens in your web browser")
                         .OnClick(ui, &UIManager::onClickPrivacyPolicy);
  terms->SetActive(!Settings::Text("termsUrl").empty());
  const Nodes options = {
      Banner(ui),
      Option("HelpButton", "help", "How to play", "From the first car to the share sale")
          .OnClick(*manager.Get<HelpPanel>(), &HelpPanel::EnableHelpPanel),
      SaveOption(ui),
      Option("SignInButton", "signin", "Sign in", "For a cloud copy and a place in the ranks")
          .OnClick([&ui] { SignIn(ui); })
          .Bind(ui.SignInButton),
      terms,
      Option("ResetButton", "reset", "Reset", "Give up the company and start again", kCannot)
          .OnClick([&ui] { AskBeforeReset(ui); }),
      Option("QuitButton", "quit", "Quit", "A train under way goes on earning")
          .OnClick(gamemanager::QuitGame),
  };
  return Dialog(kName, "Options", Close, options).With<NamedPanel>();
}

}  // namespace rv
