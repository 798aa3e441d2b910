#pragma once

#include "scenes/kit/Node.h"

// The parts of the game scene. Each is given the game-manager object, and binds the fields of the
// components on it to the widgets that it builds.
namespace rv {

class Resources;

/// The camera, the landscape, the weather and the sound around the train.
void BuildWorld(Object& manager);

// The main view.
Node TrainStrip(Object& manager);
Node WeatherOverlay(Object& manager);
Node Cab(Object& manager);
Node MainButtons(Object& manager);
Node TopBar(Object& manager);
Node MenuBar(Object& manager);

// Screens.
Node ManagersScreen(Object& manager);
Node UpgradesScreen(Object& manager);
Node CarSelectionScreen(Object& manager);
Node CarChangerScreen(Object& manager);
Node StocksScreen(Object& manager);
Node FactoryScreen(Object& manager);
Node SellerScreen(Object& manager);
Node StationSelectorScreen(Object& manager);
Node ContractsScreen(Object& manager);
Node CompanyScreen(Object& manager);
Node FleetScreen(Object& manager);
Node CeoScreen(Object& manager);
Node BonusScreen(Object& manager);

// What lies over the screens.
Node InventoryOverlay(Object& manager);
Node ChestCardsOverlay(Object& manager);
Node OptionsPanel(Object& manager);
Node HelpPages(Object& manager);
Node RewardsPanel(Object& manager);
Node WelcomeBackScreen(Object& manager);
Node TutorialOverlay(Object& manager);
Node SignInScreen(Object& manager);
Node NoticeBanner(Object& manager);
Node LeaderboardScreen(Object& manager);
Node ReminderDialog(Object& manager);
// Canvases of their own, over all of that.
/// Shown while a video plays.
void BuildVideoSpot();
/// Takes the place of everything else when the game data is broken.
void BuildDataProblemScreen(Object& manager);

// Pieces that several screens hold.
/// Plays a video for one fleet ticket, or else for 50 energy.
Node VideoButton(std::string name, bool paysTicket);
/// The leaderboard's rows, for the company screen's ranks tab.
Node RanksView(Object& manager);

void AddCarTemplates(Resources& resources);
void AddFactoryTemplates(Resources& resources);
void AddSellerTemplates(Resources& resources);
void AddContractTemplates(Resources& resources);
void AddFleetTemplates(Resources& resources);
void AddRankTemplates(Resources& resources);

}  // namespace rv
