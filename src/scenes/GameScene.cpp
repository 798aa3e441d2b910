/*
 * Assembles the game scene around a single manager object. That object gets its components first,
 * because the builders after it look them up and bind their fields to the widgets they make. The
 * world follows, then one shared canvas takes a node from each entry of kLayers, while the video
 * spot and the data-problem screen are built apart from it. Registering the templates is a
 * separate step, which InstallGame takes before it requests a scene.
 */
#include "scenes/GameScene.h"

#include "core/FactoryUpdater.h"
#include "core/LoadGameData.h"
#include "core/gamemanager.h"
#include "fleet/CEOManagerUI.h"
#include "fleet/FleetManager.h"
#include "journey/CalculationScript.h"
#include "journey/StationScript.h"
#include "journey/TestManager.h"
#include "platform/sound/Audio.h"
#include "scenes/Screens.h"
#include "scenes/kit/Kit.h"
#include "services/DailyRewards.h"
#include "services/OnlineServicesScript.h"
#include "services/OnlineServicesUI.h"
#include "services/TimedRewards.h"
#include "services/VideoRewardOffers.h"
#include "ui/HelpPanel.h"
#include "ui/ReminderManager.h"
#include "ui/TipRotator.h"
#include "ui/TutorialManager.h"
#include "ui/UIManager.h"

namespace rv {
namespace {

/// The order is that of their notifications, and so of their event handlers: the hub comes first,
/// then the loader, and the interface before the tutorial.
Object& BuildManager() {
  return *Node("GameManagerObject")
              .With<gamemanager>()
              .With<LoadGameData>()
              .With<UIManager>()
              .With<TutorialManager>()
              .With<CalculationScript>()
              .With<StationScript>()
              .With<AudioSource>()
              .With<FactoryUpdater>()
              .With<TestManager>()
              .With<OnlineServicesScript>()
              .With<OnlineServicesUI>()
              .With<DailyRewards>()
              .With<TimedRewards>()
              .With<VideoRewardOffers>()
              .With<ReminderManager>()
              .With<TipRotator>()
              .With<HelpPanel>()
              .With<FleetManager>()
              .With<CEOManager>()
              .With<CEOManagerUI>();
}

/// From the bottom up.
constexpr Node (*kLayers[])(Object&) = {
    TrainStrip,
    WeatherOverlay,
    Cab,
    MainButtons,
    TopBar,
    MenuBar,
    ManagersScreen,
    UpgradesScreen,
    CarSelectionScreen,
    CarChangerScreen,
    StocksScreen,
    FactoryScreen,
    SellerScreen,
    StationSelectorScreen,
    ContractsScreen,
    CompanyScreen,
    FleetScreen,
    CeoScreen,
    BonusScreen,
    InventoryOverlay,
    ChestCardsOverlay,
    OptionsPanel,
    HelpPages,
    RewardsPanel,
    TutorialOverlay,
    WelcomeBackScreen,
    SignInScreen,
    LeaderboardScreen,
    NoticeBanner,
    ReminderDialog,
};

}  // namespace

void BuildGameScene() {
  // This has to come first: ManagersScreen, for one, dereferences the UIManager it finds on this
  // object, and CarSelectionScreen the LoadGameData as well.
  Object& manager = BuildManager();
  BuildWorld(manager);
  const Node canvas = Node("CanvasMain").With<Canvas>();
  // The place in kLayers decides what covers what: TrainStrip goes in first and lies at the
  // bottom, ReminderDialog goes in last and lies on top. A new screen needs an entry there as well
  // as a builder.
  for (const auto layer : kLayers) canvas.Holding({layer(manager)});
  BuildVideoSpot();
  BuildDataProblemScreen(manager);
}

// What is handed over, at least for the cars, is functions that build an object, not finished
// objects.
void AddTemplates(Resources& resources) {
  AddCarTemplates(resources);
  AddFactoryTemplates(resources);
  AddSellerTemplates(resources);
  AddContractTemplates(resources);
  AddFleetTemplates(resources);
  AddRankTemplates(resources);
}

}  // namespace rv
