#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/Declarations.h"
#include "platform/scene/Event.h"
#include "platform/scene/Object.h"
#include "platform/scene/PerScene.h"

namespace rv {
inline namespace RezizadeVazuruRur {

/// The interface controller: which screen is open, and what each one shows.
class UIManager : public Component {
 public:
  // Start-up and top bar.

  static constexpr int BuyMultipliers[] = {1, 5, 10, 25, 50, 100};
  static constexpr const char* EPSLabelStr = "EPS: ";
  static constexpr const char* MaxMultipleStr = "MAX";

  static inline auto& instance = PerScene<Ref<UIManager>>();
  /// Raised once, when the list panels are in place.
  static inline auto& OnLoadUIComplete = PerScene<Event>();
  static inline auto& OnContractModified = PerScene<Event>();
  /// Into BuyMultipliers; -1 stands for as many as the balance covers.
  static inline auto& CurrentBuyMultiplierIndex = PerScene<int>(0);

  void LoadUI();
  void LoadStoreUpgradesUI();
  void LoadFactoryUpgradesUI();
  /// Runs at every credit, so it leaves alone the labels of screens that are closed.
  void UpdateUI();
  void UpdateStoreUIs();
  void UpdateFactoryUIs();
  void OnClickMultiplierButton();
  void CalculationScript_OnTrainStopped();
  void ChangeParallaxLayers();
  void LightOnOff();
  void UpdatePlayerRank(const std::string& newRank);

  Ref<Label> CurrentBalanceText;
  Ref<Label> CompanyNameText;
  Ref<Label> GameNameText;
  Ref<Label> TipText;
  Ref<Label> PlayerRankText;
  Ref<Object> StoreUpgradesListPanel;
  const Picture* TutorialPlayerAvatar = nullptr;
  const Picture* TutorialManagerAvatar = nullptr;
  Ref<Object> StockButtonLight;
  Ref<Label> MultiplierText;
  Ref<Label> SellerProfitText;
  Ref<Object> Contracts_SC_DetailsPanel;
  Ref<Label> C_SelectAContractText;
  Ref<Label> C_EmptyContractSlotsText;
  Ref<Label> EPSText;
  Ref<Label> ActiveShareholdersText;
  Ref<Label> AvailableShareholdersText;
  Ref<Label> ShareHolderBonusText;
  Ref<Label> ShareHolderNextBonusText;
  Ref<Object> StationButtons;
  Ref<Object> FleetButtonLight;
  Ref<Object> StationOfficeBtn;
  Ref<Object> buyStationBtn;
  std::vector<Ref<SpriteRenderer>> ParallexLayers;
  /// The background sets by name, and those names in the order in which they were loaded.
  std::map<std::string, std::vector<const Picture*>> parallexImages;
  std::vector<std::string> parallexImagesIndex;
  Ref<Label> SellerPanelBalanceIndicator;
  Ref<Object> ManagerListPanel;
  Ref<Object> StoresPanelForUnlocked;
  Ref<Object> StoresPanelForLocked;
  Ref<Object> InventoryStockListPanel;

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnStarted() override;
  void OnDisabled() override;
  void UpdateShareTexts();
  void UpdateContractHints();
  /// Replaces every card but the accepted ones; a paid refresh logs each removal.
  void ReplaceClosedOffers(bool logged);

 public:
  // Screen states and navigation.

  enum class State {
    Main,
    Managers,
    Upgrades,
    LoadGame,
    Inventory,
    Factory,
    Seller,
    StationSelector,
    CarSelection,
    CarChanger,
    Contracts,
    Company,
    BuyStation,
    Fleet,
    Bonus,
    InventoryPanel,
    CEO,
    SignIn,
  };

  static inline auto& CurrentState = PerScene<State>(State::Main);
  /// The screen under the inventory overlay.
  static inline auto& prevState = PerScene<State>(State::Main);

  static bool IsInSignInState() { return CurrentState == State::SignIn; }
  /// The main view stands with nothing over it: no question, welcome-back screen, arrival tally,
  /// nor any screen or panel that the player opened.
  bool MainViewIsClear() const;
  static const char* StateName(State state);

  // Each toggle opens its screen from the main view, and returns to that view from elsewhere.
  void onClickManager();
  void onClickUpgrades();
  void onClickInventory();
  void onClickFactory();
  void onClickSellerPanel();
  void onClickCarSelection();
  void onClickCarChanger();
  void onClickCompany();
  void onClickFleet();
  void onClickCEO();
  void onClickBonus();
  void ShowBonusPanel() { onClickBonus(); }
  void onCickSignIn();
  void onClickStationSelector();
  void onClickStationBuy();
  void onClickContracts();
  void onClickInventoryPanel();

  void onShowMain();
  void onShowManagers();
  void onShowUpgrades();
  void onLoadGame();
  void onShowInventory();
  /// After a new start only the first rows hold a car, so the list goes back to them.
  void ShowCargoFromTheTop();
  void onShowFactory();
  void onShowProductSellers();
  void onShowStationSelector();
  void onShowStationBuy();
  void onShowBonus();
  void onShowCEO();
  void onShowSignIn();
  void onShowInventoryPanel(bool value);

  void EnableSignInBtn(bool value);
  void UpdateManagerBonus();
  /// Says whether the progress is now stored.
  bool onClickSaveGame();
  void onClickSellItems();
  void onClickReset();
  void onClickPrivacyPolicy();
  // For tracing the pointer; they only write to the log.
  static void ChangeTextColor();
  static void RevertTextColor();

  Ref<Object> ManagerPanel;
  Ref<Label> ManagerPanelBonusText;
  Ref<Object> LoadGamePanel;
  Ref<Object> StoreUpgradePanel;
  /// Carries an animator, whose "FactoryOpen" shows and hides it.
  Ref<Object> FactoryPanel;
  Ref<Object> SellerPanel;
  Ref<Label> StationSellerMultiplierStatus;
  Ref<Object> CarSelectorPanel;
  Ref<Object> InventoryPanel;
  Ref<Object> CraftItemPanel;
  /// The cars' rows of the stock screen.
  Ref<ScrollView> CargoList;
  Ref<Object> StationSelectorPanel;
  Ref<Object> BonusPanel;
  Ref<Object> CarChangerPanel;
  Ref<Object> ContractsPanel;
  Ref<Object> CompanyPanel;
  /// This and CEOPanel stay active, and are opened and closed through their canvases.
  Ref<Object> FleetPanel;
  Ref<Object> SignInPanel;
  Ref<Object> SignInButton;
  Ref<Object> CEOPanel;
  /// The train arrived behind the welcome-back screen, and its tally waits for that to close.
  bool rewardsToBeCounted = false;

 private:
  /// These return to the main view where their kind of toggle does, and say whether the toggle's
  /// screen is to open.
  bool FullToggleOpens();
  bool SimpleToggleOpens();

 public:
  // Tutorial box.

  /// Types a line into the box. `tutorialAction` runs at once, for a line without an OK button.
  void ShowTutorial(TutorialPosition position, const std::string& tutorialMessage,
                    TutorialPhase currentTutorialPhase, Action okAction, bool showOkButton,
                    bool blockClickAfterTutorialMessage,
                    const std::function<void(TutorialPhase)>& tutorialAction = {});
  void ShowTutorial(TutorialPosition position, const std::string& tutorialMessage,
                    TutorialPhase currentTutorialPhase, Action okAction, bool showOkButton,
                    bool blockClickAfterTutorialMessage, const Action& tutorialAction);
  void ShowTutorial(TutorialPosition position);
  Routine SetTutorialMessage(std::string message, bool showOkButton, bool blockClickAfter);
  /// Hides both boxes; presses are blocked unless the tutorial has ended.
  void ClearTutorialBox(bool tutorialEnded);

  /// Covers the view, and blocks presses while its `catchesClicks` is set.
  Ref<Object> TutorialsPanel;
  Ref<Object> TutorialBoxTop;
  Ref<Object> TutorialBoxBottom;
  // Those of the box in use.
  Ref<Label> TutorialMessageText;
  Ref<Button> TutorialOkButton;
  Ref<Image> Tutorial_CharacterAvatar;

  // Arrival rewards.

  /// Opens the rewards panel, or owes it while the welcome-back screen is up.
  void gamemanager_CountRewards();
  void onShowRewards();
  void onClickRewards() { onShowRewards(); }
  /// Collects the total.
  void onCloseRewards();
  /// Collects five times the total.
  void onCloseRewardsX2();
  void EnableDisableBuyStationBtn();

  Ref<Object> RewardsPanel;
  Ref<Object> CollectRewardsBtn;
  Ref<Object> CollectAdRewardsBtn;

  // Car selection, car changer and upgrade stars.

  void onShowCarSelection();
  /// Makes the new car one of the type whose tile was just pressed, and buys it.
  void SelectCar();
  void onShowCarChanger();
  void LoadCarChangerUI();
  void ShowSelectedAvailableCar();
  void AvailableCar_Next();
  void AvailableCar_Previous();
  Routine ShowAvailableCarWithDelay();
  void CheckCarPurchaseAmount();
  void SelectChangableCar();
  void ChangeSelectedCar();
  void UpdateStoreUpgradesUI();
  /// The car's row on the upgrades screen; null when it has none.
  Ref<Object> FetchHolder(const std::string& storename) const;
  void SetHolderStars(Object& starsView, int upgradeSlab);
  static Vec2 GetViewportPosition(int slabCount);

  Ref<Object> CarChangerListPanel;
  Ref<Button> CarChangerButButton;
  Ref<Car> SelectedCar;
  Ref<store> StoreCarToChange;
  /// The car changer offers each car's first type; these are keyed by the car's name.
  std::vector<std::string> AvailableCar_Names;
  std::map<std::string, const Picture*> DefaultCarImages;
  std::map<std::string, std::string> DefaultCarProducts;
  std::map<std::string, double> DefaultCarCost;
  std::map<std::string, std::string> DefaultCarNames;
  int AvailableCar_Index = 0;
  std::string AvailableCar_Current;

  // Sellers and stock views.

  /// Lets the sell button be pressed exactly while there is something to earn.
  void CheckCraftAmount();
  void UpdateProductSellAmount();
  void ResetProductSellInfo();
  void ShowPoolProducts();

  Ref<Button> SellCraftsBtn;
  Ref<Slider> ProductSellerPercentageSelector;
  Ref<Label> ProductSeller_PercentageSelected;
  Ref<Label> ProductSeller_SelectedQuantityText;
  /// A label for each good, named after it and holding its "StockValue".
  std::vector<Ref<Label>> PoolViewPanel;
  std::vector<Ref<Label>> Contracts_PoolViewPanel;
  /// The share of the stock to sell, from 0 to 1.
  float perc = 0;

  // Contracts screen.

  void onShowContracts();
  void LoadContractsUI();
  void EnableValidationMessage(bool shown);
  void ShowContractDetails();
  void Set_SC_ProductDetails(Object& slot, const std::vector<Ref<ContractProduct>>& products);
  void ShowContractsSignal(bool shown);
  void ShowContractsEmptySolotSignal(bool shown);
  void ShowContractsAcceptedSignal(bool shown);
  void UpdateContractTime();

  // These act on gamemanager::SelectedContract.
  void StartSelectedContract();
  void CancelSelectedContract();
  void FinishSelectedContract();
  Ref<Contracts> GetAcceptedContract() const;
  bool ValidateSelectedContractStation() const;
  bool ValidateSelectedContractCrafts() const;
  Routine ShowValidationMessage();

  /// An accepted contract has the same identifier.
  bool ValidateContract(const Contracts& input) const;
  void ShowContractReminder(std::string message);
  void ShowReminderForContracts();
  void CloseContractsReminder();
  /// Asks before ConfirmRefresh.
  void RefreshContracts();
  void ConfirmRefresh();
  void RefreshContractsWithoutEnergy();
  /// The card of that very contract in the list of offers, if it is still there.
  Ref<Contracts> GetContract(const Contracts& contract) const;

  Ref<Object> AvailableContractsListPanel;
  Ref<Label> SC_MoneyRewardText;
  Ref<Label> SC_EnergyRewardText;
  Ref<Label> SC_DestinationText;
  Ref<Label> SC_DestinationTimeText;
  Ref<Label> ContractsRefreshTimeText;
  /// A panel of the contracts screen that a paid refresh closes.
  Ref<Object> ConfirmRefreshPanel;
  Ref<Object> SC_StartContractBtn;
  Ref<Object> SC_CancelContractBtn;
  Ref<Object> SC_FinishContractBtn;
  /// Stands in for the buttons once the contract is declined or aborted.
  Ref<Object> SC_ClosedNotice;
  Ref<Object> ContractValidationWrongStationText;
  Ref<Object> ContractValidationIncompleteCraftsText;
  std::vector<Ref<Object>> SC_ContractProducts;
  /// The badges of the contracts button: deliverable here, on offer, and under way.
  Ref<Object> ContractsBtnSignalImage;
  Ref<Object> ContractsBtnEmptySlotSignalImage;
  Ref<Object> ContractsBtnAcceptedSignalImage;
  Ref<Object> ContractsReminder;
  std::string contractReminderMessage;

  // Company screen and offices.

  void onShowCompany();
  void ShowCompanyView(Object& GoToShow);
  void UpdateCompanyValue();
  void ShowOffice(int index);
  /// Opens the company screen at the office of the train's city.
  void ShowStationOffice();
  /// Also becomes gamemanager::officeIndex; 0 for an unknown name.
  int GetOfficeIndex(const std::string& stationName);
  /// Empties the three contract slots, then fills them anew.
  void DisableAcceptedContractElements();
  void EnableAcceptedContractElements();
  void UpdateCompanyAcceptedContractsView() { DisableAcceptedContractElements(); }

  void ShowOfficeMoneyReminder();
  void CloseOfficeMoneyReminder();
  void ShowEnergyReminder();
  void CloseEnergyReminder();
  /// From the level-limit reminder to the offices.
  void ReminderOfficeBtnClicked();

  std::string currentView = "ContractsView";
  Ref<Label> Company_CompanyValueText;
  Ref<Label> Company_TrainValueText;
  Ref<Label> Company_FactoriesValueText;
  Ref<Label> Company_FactoryValueText;
  Ref<Label> Company_OfficesValueText;
  Ref<Label> Company_StationsValueText;
  Ref<Label> Company_StaffValueText;
  Ref<Label> Company_TotalDistanceValueText;
  Ref<Label> Company_ShareHoldersValueText;
  Ref<Label> ManagersPanel_StaffValueText;
  Ref<Label> StoreUpgrades_TrainValueText;
  Ref<Object> Company_ContractViewPanel;
  Ref<Object> Company_RankViewPanel;
  Ref<Object> Company_SharesViewPanel;
  Ref<Object> Company_ValuesViewPanel;
  Ref<Label> Company_RanksBtnText;
  Ref<Label> Company_ContractViewBtnText;
  Ref<Label> Company_SharesViewBtnText;
  Ref<Label> Company_ValuesViewBtnText;
  Ref<Image> OfficeImage;
  Ref<Label> OfficeNameText;
  Ref<Label> OfficeCountText;
  Ref<Button> BuyOfficeBtn;
  Ref<Image> OfficeLockedImage;
  Ref<Label> OfficeBoughtText;
  Ref<Label> OfficeCostText;
  Ref<Object> OfficeMoneyReminder;
  Ref<Object> EnergyReminder;
  /// The control whose release opens the company screen.
  Ref<Object> companySwitchButton;

  // Fleet screen and staff card.

  void onShowFleetPanel();
  void LoadFleetTrainUI();
  /// Draws the two ticket counts.
  void UpdateTicketRefreshTime();
  void UpdateFleetPanelUI(const FleetTrain& train, const Picture* rewards, int rewardsCount);
  void onCloseFleetTrainPossibleRewardsPanel();
  void UpdateFleetPanelRewardsUI(FleetTrain& train);
  Routine ResetFleetChestRewards(Ref<FleetTrain> train);
  void onCloseFleetPanelRewardsUI();
  void UpdateFleetTrainBtnColor(const FleetTrain& train, std::string_view buttonName);
  void ResetInActiveFleetTimers();
  /// Deals the chest's cards one by one. It runs on the chest.
  Routine onShowChestCards(Ref<RewardChest> chest);
  void onShowChestCards();
  void onCloseChestCards();
  void OpenFleetTrainBuyOption(FleetTrain& train);
  void UpdateFleetTrainRequirements();
  void CloseFleetTrainBuyOption();
  void ADDTickets(std::string_view ticketType, int amount = 1);
  /// 10 buys a normal ticket, 150 a golden and a normal one.
  void AddTicketsWithEnergy(int energy);
  void ShowCharacter(int index);
  void ShowCharacterOnButtonClick(std::string_view rankName);

  Ref<Object> FleetTrainViewPanel;
  Ref<Object> FleetTrainPossibleRewardsPanel;
  Ref<Image> FleetTrainPossibleRewardsImage;
  Ref<Label> FleetTrainChestRewardCountText;
  std::vector<Ref<Label>> FleetPanelChestRewardProbabilitiesText;
  std::vector<Ref<Label>> ChestTiersText;
  Ref<Label> NormalTicketQuantityText;
  Ref<Label> GoldenTicketQuantityText;
  Ref<Object> FleetPanelChestRewardsPanel;
  Ref<Object> FleetChestCardsPanel;
  Ref<Object> FleetTrainBuyPanel;
  std::vector<Ref<Object>> FleetTrainRequiredMaterialQuantityText;
  Ref<Object> FleetTrainRequiredEnergyQuantityText;
  Ref<Object> FleetTrainRequiredCashQuantityText;
  Ref<Object> TrainPanelBuyBtn;
  std::vector<Ref<Image>> ChestRewardsPanelImages;
  bool FleetTrainCraftsValidated = false;
  bool FleetTrainEnergyValidated = false;
  bool FleetTrainCashValidated = false;
  Ref<Label> CharacterRankText;
  Ref<Image> CharacterFaceImage;
};

}  // namespace RezizadeVazuruRur
}  // namespace rv
