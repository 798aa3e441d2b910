/*
 * Draws the icons of the factory screen and keeps them in step with their factories. Each icon
 * works out its progress every frame and refreshes its lock when the balance changes or the screen
 * has loaded. The gamemanager methods here go through all factories, to mark the selected one and
 * to set pictures and names.
 */
#include "core/UIFactory.h"

#include "core/Factory.h"
#include "core/FactoryUpdater.h"
#include "core/gamemanager.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/UIManager.h"

namespace rv {

void UIFactory::OnCreated() { Factory = Owner().Get<rv::Factory>(); }

void UIFactory::OnEnabled() {
  gamemanager::OnUpdateBalance.Add(this, &UIFactory::UpdateUI);
  UIManager::OnLoadUIComplete.Add(this, &UIFactory::UpdateUI);
}

void UIFactory::OnDisabled() {
  gamemanager::OnUpdateBalance.Remove(this);
  UIManager::OnLoadUIComplete.Remove(this);
}

void UIFactory::OnFrame() {
  const rv::Factory& factory = *Factory;
  // An idle factory shows an empty bar. While it is stopped or the game is not running neither
  // branch applies, so the bar holds its last position.
  if (!factory.StartTimer) {
    progressSliderValue = 0;
  } else if (!factory.ProcessorStopped &&
             gamemanager::currentState == gamemanager::State::Running) {
    progressSliderValue = factory.currentTimer / factory.factoryTimer;
  }
  // The value is worked out even off screen, and only the drawing is skipped, so it is current
  // when the screen opens.
  if (FactoryUpdater::IsOnScreen()) ProgressSlider->SetValue(progressSliderValue);
}

void UIFactory::UpdateUI() {
  LockedImage->SetEnabled(!Factory->factoryUnlocked);
  LockedShade->SetActive(!Factory->factoryUnlocked);
}

void UIFactory::OnTimerClick() { UIManager::instance->UpdateUI(); }

void gamemanager::SetFactory() {
  if (!selectedFactory) return;
  factoryUpdaterObj->UpdateFactoryObj();
  for (const Ref<Factory>& factory : factoryList) {
    const bool selected = factory->factoryID == selectedFactory->factoryID;
    // Unselected icons are set back to white, which clears the tint of an earlier selection.
    factory->FactoryUI->FactoryIconImage->color = HexToColor(selected ? "FFD8C3FF" : "FFFFFFFF");
    factory->FactoryUI->SelectionFrame->SetActive(selected);
  }
}

void gamemanager::UpdateFactoryIcons() {
  for (const Ref<Factory>& factory : factoryList) {
    UIFactory& icon = *factory->FactoryUI;
    icon.FactoryIconImage->Load("Images/FactoryImages/" + factory->storeName + "_Masked");
    icon.FactoryNameText->text = factory->storeName;
    factory->UpdateUI();
  }
}

}  // namespace rv
