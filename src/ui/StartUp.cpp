/*
 * Brings the UIManager to life and ties it to the game's events. The handlers are attached while
 * the component is enabled and removed when it is disabled, both from one table. Background
 * pictures are loaded at start, whereas the screens are filled by LoadUI once the saved data has
 * been read. LoadUI ends by raising OnLoadUIComplete, which leads through the same table to
 * UpdateUI.
 */
#include "core/Factory.h"
#include "core/FactoryUpgrade.h"
#include "core/LoadGameData.h"
#include "core/ProductSeller.h"
#include "core/gamemanager.h"
#include "fleet/FleetManager.h"
#include "journey/CalculationScript.h"
#include "platform/base/Random.h"
#include "platform/base/Strings.h"
#include "platform/drawing/World.h"
#include "platform/widgets/Label.h"
#include "ui/UIManager.h"

namespace rv {
namespace {

constexpr const char* kBackgroundSets[] = {"Forest", "Tundra", "LakeForest", "Lake"};

// Holds the event by reference, so that handlers are added to the game's own event and not to a
// copy.
struct Subscription {
  Event& event;
  void (UIManager::*handler)();
};

// OnEnabled and OnDisabled both walk this list, so an entry added here is also removed again.
// OnSellItems has two handlers, so Remove is called on it twice.
std::vector<Subscription> Subscriptions() {
  return {
      {gamemanager::OnUpdateBalance, &UIManager::UpdateUI},
      {LoadGameData::OnLoadDataComplete, &UIManager::LoadUI},
      {ProductSeller::OnUpdateSellInfo, &UIManager::CheckCraftAmount},
      {CalculationScript::OnUpdateContractTime, &UIManager::UpdateContractTime},
      {FleetManager::OnUpdateTicketTime, &UIManager::UpdateTicketRefreshTime},
      {UIManager::OnLoadUIComplete, &UIManager::UpdateUI},
      {CalculationScript::OnTrainStopped, &UIManager::CalculationScript_OnTrainStopped},
      {gamemanager::CountRewards, &UIManager::gamemanager_CountRewards},
      {gamemanager::OnSellItems, &UIManager::CheckCraftAmount},
      {gamemanager::OnSellItems, &UIManager::ResetProductSellInfo},
      {gamemanager::OnUpdateCrafts, &UIManager::UpdateFleetTrainRequirements},
  };
}

}  // namespace

void UIManager::OnCreated() {
  if (!instance) instance = this;
}

void UIManager::OnEnabled() {
  for (const auto& [event, handler] : Subscriptions()) event.Add<UIManager>(this, handler);
}

void UIManager::OnDisabled() {
  for (const Subscription& each : Subscriptions()) each.event.Remove(this);
}

void UIManager::OnStarted() {
  for (const std::string name : kBackgroundSets) {
    parallexImages[name] = Resources::Current().FindPictures("Images/Parallax/sets/" + name + "/");
    // The map is keyed by name; this list gives the names numbers, so that ChangeParallaxLayers
    // can draw one at random.
    parallexImagesIndex.push_back(name);
  }
  TutorialPlayerAvatar = LoadPicture("Images/PlayerAvatar");
  TutorialManagerAvatar = LoadPicture("Images/ManagerAvatar");
  if (!gamemanager::Calculations->TrainIsOnStation) ChangeParallaxLayers();
  // No event in the table leads to LightOnOff, so the lights are polled ten times a second.
  CallEvery("LightOnOff", 0.1, 0.1, [this] { LightOnOff(); });
}

void UIManager::LoadUI() {
  CurrentState = State::Main;
  // The multiplier button raises the index before using it, so the first press after loading
  // selects entry 1.
  CurrentBuyMultiplierIndex = 0;
  CompanyNameText->text = gamemanager::companyName;
  GameNameText->text = gamemanager::gameName;
  LoadStoreUpgradesUI();
  LoadFactoryUpgradesUI();
  LoadContractsUI();
  LoadCarChangerUI();
  LoadFleetTrainUI();
  // Raised last, so that UpdateUI runs over screens that are already filled.
  OnLoadUIComplete.Raise();
}

void UIManager::LoadStoreUpgradesUI() {
  for (const Ref<Object>& holder : gamemanager::upgradesHolder) {
    holder->SetParent(StoreUpgradesListPanel);
    // Set after the move into the list, so each holder ends up at scale 1 whatever it had before.
    holder->scale = {1, 1};
  }
}

void UIManager::LoadFactoryUpgradesUI() {
  for (const Ref<FactoryUpgrade>& upgrade : gamemanager::factoryUpgrades) {
    upgrade->UpgradePrefab->SetParent(&upgrade->factory->Owner());
  }
}

void UIManager::ChangeParallaxLayers() {
  // The restore reaches a station before the sets are loaded.
  if (parallexImagesIndex.empty()) return;
  // Relies on the upper bound being left out: four sets give 0 to 3.
  const int chosen = Random::Int(0, static_cast<int>(parallexImagesIndex.size()));
  for (const Picture* picture : parallexImages[parallexImagesIndex[chosen]]) {
    for (const Ref<SpriteRenderer>& layer : ParallexLayers) {
      // Pictures are matched to layers by name. A layer without a match keeps its current picture,
      // and if several match, the last one stays.
      if (Contains(layer->Owner().name, picture->name)) layer->picture = picture;
    }
  }
}

}  // namespace rv
