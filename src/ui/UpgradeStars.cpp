/*
 * Lights one star for every ten full upgrade levels of a car that is unlocked and has an upgrade,
 * in the holder whose name contains the car's name.
 */
#include <ranges>

#include "core/gamemanager.h"
#include "core/store.h"
#include "core/storeupgrade.h"
#include "platform/base/Strings.h"
#include "ui/UIManager.h"

namespace rv {

void UIManager::UpdateStoreUpgradesUI() {
  constexpr int kLevelsPerStar = 10;
  for (const Ref<store>& car : gamemanager::storeList) {
    if (!car->StoreUpgrade || !car->storeUnlocked) continue;
    // A car that gets this far must already have a holder, since the result is dereferenced at
    // once.
    SetHolderStars(*FetchHolder(car->storeName)->Find("StarsView"),
                   car->StoreUpgrade->CurrentUpgradeLevel() / kLevelsPerStar);
  }
}

Ref<Object> UIManager::FetchHolder(const std::string& storename) const {
  // Searched from the back, so the last match in the list wins.
  for (const Ref<Object>& holder : std::views::reverse(gamemanager::upgradesHolder)) {
    if (Contains(holder->name, storename)) return holder;
  }
  return nullptr;
}

void UIManager::SetHolderStars(Object& starsView, int upgradeSlab) {
  const Object& stars = *starsView.Find("Viewport/StarsPanel");
  // Stars past the count are switched off; level 29 leaves two lit.
  for (int i = 0; i < stars.ChildCount(); ++i) stars.ChildAt(i).SetActive(i < upgradeSlab);
}

Vec2 UIManager::GetViewportPosition(int slabCount) { return {0, slabCount * 115}; }

}  // namespace rv
