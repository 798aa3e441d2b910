/*
 * Keeps a car's manager card in step with its store. LoadUI places the card and fills in the names
 * once; UpdateManagerCard then redraws it from the store's current state. A locked manager gets
 * the idle look and an unlock price, a working one gets the level-up button and its figures.
 * Whether a level can be bought depends on the energy pool that all the cards share.
 */
#include "core/UIStore.h"
#include "core/gamemanager.h"
#include "core/store.h"
#include "journey/CalculationScript.h"
#include "journey/FadeOut.h"
#include "platform/base/Numbers.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Label.h"
#include "ui/UIManager.h"

namespace rv {

void UIStore::LoadUI() {
  ManagerPrefab->SetParent(UIManager::instance->ManagerListPanel);
  ManagerPrefab->Find<Label>("StoreNameText")->text = Store->storeName;
  ManagerPrefab->Find<Label>("ManagerNameText")->text = Store->ManagerName;
  ResetManagerButton();
}

void UIStore::ResetManagerButton() {
  ManagerButton->Owner().Find<Label>("UnlockManagerButtonText")->text =
      "Unlock " + gamemanager::FormatNumber(Store->managerCost);
}

// Shows either the working parts or the lock panel, never both. Only the locked side writes the
// multiplier text; for a working manager UpdateManagerCard fills it in.
void UIStore::ShowManagerState() {
  const bool working = Store->managerUnlocked;
  for (const char* part : {"MultiplierText", "LevelText", "Second", "EnergyPrice"}) {
    ManagerPrefab->Find(part)->SetActive(working);
  }
  ManagerLockedPanel->SetActive(!working);
  ManagerButton->interactable = working;
  if (!working) ManagerPrefab->Find<Label>("CurrentMultiplier")->text = "Idle";
}

void UIStore::AddUpgradeOption() {
  ShowManagerState();
  // UpdateManagerCard comes here on each refresh. Without this flag each refresh would add another
  // handler, and one click would call UpgradeManager several times.
  if (upgradeOptionAdded) return;
  upgradeOptionAdded = true;
  ManagerButton->onClick.Add(Store.Get(), &store::UpgradeManager);
}

void UIStore::UpdateManagerCard() {
  const store& car = *Store;
  ManagersEnergyPool->text =
      gamemanager::FormatNumberWithoutCurrency(gamemanager::Calculations->EnergyPoolStorage);
  if (!car.managerUnlocked) {
    ShowManagerState();
    ResetManagerButton();
    // A share sale locks the manager again; its button must not keep the faded look.
    gamemanager::ShowAffordable(ManagerButton->Owner(), true);
    return;
  }
  AddUpgradeOption();
  UpdateManagerButton();
  const Object& card = *ManagerPrefab;
  card.Find<Label>("CurrentLevel")->text = FormatGeneral(car.CurrentManagerLevel);
  card.Find<Label>("CurrentMultiplier")->text = "X" + FormatGeneral(car.CurrentUpgradeMultiplier);
  card.Find<Label>("EnergyConsumption")->text = FormatGeneral(car.EnergyConsumption);
}

void UIStore::UpdateManagerButton() {
  // The pool must exceed the cost: with 50 in the pool, a level that takes 50 is not affordable.
  const bool affordable = gamemanager::Calculations->EnergyPoolStorage > Store->EnergyConsumption;
  Object& button = ManagerButton->Owner();
  button.Find<Label>("UnlockManagerButtonText")->text = "Level Up";
  // Exactly one of the two sounds is in use: the event sound when the level is affordable, the
  // button's own error sound when it is not.
  button.Get<EventSound>()->muted = !affordable;
  ManagerButton->clickSound = affordable ? Button::kNoSound : "Horn Error";
  gamemanager::ShowAffordable(button, affordable);
}

void UIStore::ShowWarning() { ManagerPanel->Find<FadeOut>("WarningText")->StartFadeAway(); }

}  // namespace rv
