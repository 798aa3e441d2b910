#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/CurrencyItem.h"
#include "core/Declarations.h"
#include "core/Office.h"
#include "core/OrderedMap.h"
#include "core/Station.h"
#include "platform/base/Color.h"
#include "platform/scene/Event.h"
#include "platform/scene/Object.h"
#include "platform/scene/PerScene.h"

namespace rv {

enum class CharacterRankLevel;

/// The hub: the game's shared state, its registries and its events.
class gamemanager : public Component {
 public:
  // State, registries and events.

  enum class State { Loading, Running, Paused, Quitting };

  static inline auto& instance = PerScene<Ref<gamemanager>>();
  static inline auto& currentState = PerScene<State>(State::Loading);
  /// Once set it holds for the rest of the scene: no save is written.
  static inline auto& dontSave = PerScene<bool>();
  /// True while the train stands at a station.
  static inline auto& ProcessorsStopped = PerScene<bool>();
  static inline auto& isCrafting = PerScene<bool>();
  static inline auto& isAvailableContracts = PerScene<bool>();
  /// True from the opening of the arrival rewards until they are collected.
  static inline auto& rewardsCounting = PerScene<bool>();
  static inline auto& SlowDown = PerScene<bool>();
  static inline auto& StopTrain = PerScene<bool>();

  static inline auto& currentBalance = PerScene<double>();
  static inline auto& startingBalance = PerScene<double>(1000);
  static inline auto& lifeTimeEarnings = PerScene<double>();
  static inline auto& earningsPerSecond = PerScene<double>();
  static inline auto& firstStoreCount = PerScene<int>(1);
  /// The share by which each active shareholder raises car income.
  static inline auto& ShareholderMultiplier = PerScene<float>(0.001f);
  static inline auto& totalShareholders = PerScene<double>();
  static inline auto& activeShareholders = PerScene<double>();
  static inline auto& CompanyValue = PerScene<double>();
  static inline auto& TrainValue = PerScene<double>();
  static inline auto& OfficesValue = PerScene<double>();
  static inline auto& FactoriesValue = PerScene<double>();
  static inline auto& FactoryValue = PerScene<double>();
  static inline auto& StaffValue = PerScene<double>();
  static inline auto& ShareholdersValue = PerScene<double>();
  static inline auto& StationsValue = PerScene<double>();
  static inline auto& TotalDistanceValue = PerScene<double>();
  static inline auto& officeIndex = PerScene<int>();
  static inline auto& BoughtOfficesCount = PerScene<int>();
  static inline auto& BoughtStationCount = PerScene<int>();
  static inline auto& idleprofits = PerScene<double>();
  static inline auto& idleProfitsForDisplay = PerScene<double>();
  static inline auto& currentBuyMultiplier = PerScene<int>(1);
  static inline auto& FinalEarning = PerScene<double>();
  static inline auto& StationSellerMultiplier = PerScene<float>();

  static inline auto& selectedCarToChange = PerScene<std::string>();
  static inline auto& SelectedProductSeller = PerScene<Ref<ProductSeller>>();
  static inline auto& selectedFactory = PerScene<Ref<Factory>>();
  static inline auto& SelectedContract = PerScene<Ref<Contracts>>();
  static inline auto& characterIndex = PerScene<int>();
  static inline auto& StoreSlotAllocated = PerScene<std::string>();
  static inline auto& FleetTrainSlotAllocated = PerScene<int>();
  static inline auto& gameName = PerScene<std::string>();
  static inline auto& companyName = PerScene<std::string>();
  static inline auto& defaultResetTime = PerScene<float>();

  static inline auto& uiManagerObj = PerScene<Ref<UIManager>>();
  static inline auto& tutorialManagerObj = PerScene<Ref<TutorialManager>>();
  static inline auto& testManagerObj = PerScene<Ref<TestManager>>();
  static inline auto& onlineServicesScriptObj = PerScene<Ref<OnlineServicesScript>>();
  static inline auto& loadGameDataObj = PerScene<Ref<LoadGameData>>();
  static inline auto& factoryUpdaterObj = PerScene<Ref<FactoryUpdater>>();
  static inline auto& DailyRewardsObj = PerScene<Ref<DailyRewards>>();
  static inline auto& TimedRewardsObj = PerScene<Ref<TimedRewards>>();
  static inline auto& Calculations = PerScene<Ref<CalculationScript>>();
  /// The station scenery. Within this class the record type is spelled rv::Station.
  static inline auto& Station = PerScene<Ref<StationScript>>();
  static inline auto& stopTrainAudio = PerScene<Ref<AudioSource>>();
  static inline auto& musicPlaylistController = PerScene<Ref<PlaylistController>>();
  static inline auto& WindParticles = PerScene<Ref<Object>>();
  static inline auto& needleList = PerScene<std::vector<Ref<Animator>>>();
  /// The last snapshot read from the cloud copy.
  static inline auto& cloudData = PerScene<std::shared_ptr<SaveManager>>();

  static inline auto& storeList = PerScene<std::vector<Ref<store>>>();
  static inline auto& factoryList = PerScene<std::vector<Ref<Factory>>>();
  static inline auto& sellerList = PerScene<std::vector<Ref<ProductSeller>>>();
  static inline auto& CarList = PerScene<std::vector<Ref<Car>>>();
  static inline auto& fleetTrainsList = PerScene<std::vector<Ref<FleetTrain>>>();
  static inline auto& characterList = PerScene<std::vector<std::shared_ptr<Character>>>();
  static inline auto& AcceptedContractList = PerScene<std::vector<Ref<Contracts>>>();
  static inline auto& AvailableContractsList = PerScene<std::vector<Ref<Contracts>>>();
  static inline auto& carChangerList = PerScene<std::vector<Ref<Object>>>();
  static inline auto& upgradesHolder = PerScene<std::vector<Ref<Object>>>();
  static inline auto& factoryUpgrades = PerScene<std::vector<Ref<FactoryUpgrade>>>();
  static inline auto& officeList = PerScene<std::vector<Office>>();
  static inline auto& stationList = PerScene<std::vector<rv::Station>>();
  static inline auto& currencyArray = PerScene<std::vector<CurrencyItem>>();

  /// All goods, each with a stock of 0.
  static OrderedMap<std::string, double> EmptyCraftingPool();
  /// The stock of each good, by its lower-case name.
  static inline auto& craftingPool = PerScene<OrderedMap<std::string, double>>(EmptyCraftingPool());
  /// The unit price of each good.
  static const OrderedMap<std::string, double> CraftItemCostsList;
  /// By "lvl_1" to "lvl_50".
  static const std::map<std::string, float> upgradeMultiplayerList;
  /// The next office's price, by the number of offices bought (0 to 12).
  static const std::map<int, double> officeCostList;
  /// The highest car level, by the number of offices bought (0 to 13).
  static const std::map<int, double> storesBuyLimit;
  /// By "office_0" to "office_13".
  static const std::map<std::string, float> randeomMaterialQuantityLimit;
  /// Cards in a chest, by its tier (1 to 4).
  static const std::map<int, int> fleetChestCardRewardsCount;
  /// Seconds between two refreshes of the main interface.
  static constexpr float UIUpdateFrequency = 0.25f;

  static inline auto& OnUpdateBalance = PerScene<Event>();
  static inline auto& OnSellItems = PerScene<Event>();
  static inline auto& OnUpdateCrafts = PerScene<Event>();
  static inline auto& OnBuyStation = PerScene<Event>();
  /// Raised once for each arrival.
  static inline auto& CountRewards = PerScene<Event>();

  static void AddStore(Ref<store> NewStore);
  static void AddFactory(Ref<Factory> NewFactory);
  static void AddSeller(Ref<ProductSeller> NewSeller);
  static void AddCar(Ref<Car> NewCar);
  static void AddFleetTrain(Ref<FleetTrain> NewFleetTrain);
  static void AddCharacter(std::shared_ptr<Character> NewCharacter);
  static void AddAcceptedContract(Ref<Contracts> NewContract);
  /// The last car whose name contains the text or is contained in it; null when there is none.
  static Ref<store> FetchStore(const std::string& storename);
  /// The last character of that rank, or else a fresh one that is in no list.
  static std::shared_ptr<Character> GetCharacter(CharacterRankLevel characterRank);

  // Money and counters.

  /// Share sales compound without end, so money stops here, short of what a double can hold.
  static constexpr double kMostMoney = 1e300;

  /// The one way in which money is credited; a negative amount spends.
  static void CustomLoad(double amt);
  static bool CanBuy(double AmtToSpend) { return !(currentBalance < AmtToSpend); }
  /// Gives an offer, or the button that is one, the look of a control that cannot be used while it
  /// cannot be paid for. A button stays pressable, so that a refusal can still say what is lacking.
  static void ShowAffordable(Object& offer, bool affordable);
  static double GetCurrentBalance() { return currentBalance; }
  static std::string GetFormattedBalance() { return FormatNumber(currentBalance); }
  static void TriggerUpdateBalanceEvent() { OnUpdateBalance.Raise(); }
  static void ZeroBalanceforDebug() { currentBalance = 0; }
  /// 1 for the car that is next to be bought, else 0.
  static int CheckStoreAvaiability(const std::string& storeName);
  static void CalculateEPS();
  static int NumOfTrainLevels();
  static int CountUnlockedStores();
  /// activeShareholders x ShareholderMultiplier: what the shares sold multiply a reward by, and
  /// add to the cars' income factor of 1.
  static double ShareholderFactor();
  /// The factor that the shareholders earned so far would give after the next sale.
  static double ShareholderFactorAfterNextSale();
  /// Shareholders enlarge a reward but never shrink it: a factor below 1 counts as 1.
  static bool ShareholdersEnlargeRewards();
  /// The amount times the shareholder factor, while that enlarges it; the result replaces the
  /// amount.
  static double CalculateShareHolderBonus(double amt);
  /// How many of the wanted levels the offices allow; 0 or less at the limit.
  static int ValidateStoreBuyLimit(int StoreCount, int numToValidate);
  static std::string CalculateManagerBonus();
  static void AddEnergyToBank(float amount);

  // What the next arrival pays for. None goes below 0.
  static float UpgradeClick() { return upgradeClick_; }
  static double RewardStocks() { return rewardStocks_; }
  static float RewardLevelBonus() { return rewardLevelBonus_; }
  static float RewardManagerBonus() { return rewardManagerBonus_; }
  static double RewardStationBonus() { return rewardStationBonus_; }
  static void SetUpgradeClick(float value);
  static void SetRewardStocks(double value);
  static void SetRewardLevelBonus(float value);
  static void SetRewardManagerBonus(float value);
  static void SetRewardStationBonus(double value);
  static void AddRewardStoreUpgrade(Ref<store> S, int value);
  static void AddRewardStocks(double value);
  static void AddRewardLevelBonus(int value);
  /// Replaces the counter.
  static void AddManagerLevelBonus(float value);
  /// Replaces the counter, and raises CountRewards unless the train is at the station already.
  static void AddStationLevelBonus(float value);
  static void ResetUpgradeClicks() { SetUpgradeClick(0); }

 private:
  static void CountShareholders();

  static inline auto& upgradeClick_ = PerScene<float>();
  static inline auto& rewardStocks_ = PerScene<double>();
  static inline auto& rewardLevelBonus_ = PerScene<float>();
  static inline auto& rewardManagerBonus_ = PerScene<float>();
  static inline auto& rewardStationBonus_ = PerScene<double>();

 public:
  // Number texts.

  /// Money: 0.5, $12.00, $12.50K, $3 Million.
  static std::string FormatNumber(double NumberToFormat);
  static std::string FormatNumberWithOneDecimal(double NumberToFormat);
  static std::string FormatNumberWithoutCurrency(double NumberToFormat);
  /// Goods: 12, 12.5, 2K, 2.5K, 3.0 Million.
  static std::string FormatNumberForCrafts(double NumberToFormat);
  static std::string FormatNumberWithoutDecimals(double NumberToFormat);
  static std::string FormatNumberWithoutDecimalAndCurrency(double NumberToFormat);
  static std::string FormatNumberForContractReward(double NumberToFormat);
  /// Drops a final ".00" from a text of more than four characters.
  static std::string TrimFractions(std::string value);
  /// Drops a duration's last field when it is zero: "1D:00H" becomes "1D".
  static std::string TrimFractions(std::string value, int charLength);
  /// RRGGBB or RRGGBBAA, after an optional "#" or "0x". Anything else gives white.
  static Color HexToColor(std::string hex);
  static double CalculatePercentage(float percentageNumber, float PercentageValue);
  static double CalculatePercentage(double percentageNumber, double PercentageValue);

  // Lifecycle and station stop.

  void StartGame();
  Routine GameUpdate();
  void initiateAutoSave();
  static void autoSaveLocal();
  static void autoSaveCloud();
  static void LoadLeaderboard();
  /// Offers the downloaded cloud copy when its company is worth more, or has earned more.
  static void CompareCloudDataAndLocalData();
  static bool CheckForCloudAndLocalData(const SaveManager& cloudDataForComparison);
  /// Restarts the game scene from the cloud copy; false when that copy cannot be taken.
  static bool OverWriteDataFromCloud();
  /// Clears the tutorial box, waits `time` seconds and calls the action.
  static Routine InvokeMethodWithDelay(Action action, float time);
  void ConfirmSignIn();
  /// The sign-in question falls due in the 26th second of play, and then waits for a clear view.
  void AskToSignInWhenClear();
  static void ShowOptions();
  static void QuitGame();
  static void SelectNextCharacter();
  static void SelectPreviousCharacter();
  /// Flips the production pause: once at each arrival, and once after each departure.
  static void StopStoresAndFactory();

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnStarted() override;
  void OnPhysicsStep() override;
  void OnDisabled() override;
  void OnQuit() override;

 private:
  enum class SignInQuestion { NotDue, Due, Asked };
  SignInQuestion signInQuestion_ = SignInQuestion::NotDue;

 public:
  // Car views.

  static void FetchCarImages();
  static void DisableCarSelectedBox();
  static void updateUpgradesHolder();
  static void ShowModifiedProperties();

  // Factories.

  /// Shows `selectedFactory` on the factory screen, and tints its icon.
  static void SetFactory();
  static void UpdateFactoryIcons();

  // Goods and trade.

  /// A good's name may be in any letter case. The stock never falls below 0.
  static void AddPoolCrafts(const std::string& Key, double value);
  /// 0 for a name that is not a good.
  static double StockOf(const std::string& good);
  static double UnitPriceOf(const std::string& good);
  /// Takes goods out of the stock, down to 0 at most, and raises no event.
  static void TakeFromStock(const std::string& good, double amount);
  /// What the staff's equipment multiplies a sale by.
  static double TradeBonus();
  static void SetProductSeller(ProductSeller& seller);
  static void DeselectAllProductSeller();
  /// Works out `FinalEarning` for the chosen seller.
  static void ProductSeller_OnUpdateSellInfo();
  static std::string GetSellingProfit();
  static void SellItems();
  static void CalculateStationSellerMultiplier();
  static float GetRandomMultiplier(bool stationBought);
  static std::string GetStationSellerMultiplierStatus();

  // Company value, shares, offices and stations.

  /// Computes the value only while a screen that shows it is open.
  static void CheckCompanyValue();
  /// Also stores the eight parts.
  static double CalculateCompanyValue();
  static double CalculateTrainValue();
  static double CalculateOfficeValue();
  static double CalculateFactoriesValue();
  static double CalculateSoloFactoryValue();
  static double CalculateStationValue();
  static double CalculateStaffValue();
  static double CalculateShareHoldersValue();
  static double CalculateTotalDistanceValue();

  /// Asks before ProcessShareholders.
  static void ConfirmShares();
  static void ProcessShareholders();
  /// Takes back the money, the cars and the offices; what energy bought stays.
  static void RestartGame();
  /// A restart that also forgets the shareholders and the preferences.
  static void ResetGame();
  static void ResetBoughtOffices();
  static void ClearUpgrades();

  /// Buys the office at `officeIndex`.
  static void BuyOffice();
  static void SelectNextOffice();
  static void SelectPreviousOffice();
  /// Buys the station of the train's city.
  static void BuyStation();
  /// An unknown name gives a blank record that belongs to no list.
  static rv::Station& GetStationToBuy(const std::string& station);
  static bool CheckIfCurrentStationIsBought(const std::string& StationName);

  // Contracts.

  struct QuantityLimit {
    float lower;
    float upper;
  };

  static void AddAvailableContract(Contracts* contract);
  /// A good that the company can make and that the contract does not ask for yet.
  static std::string SetRandomMaterialName(const Contracts& contract);
  /// A good that the company can make.
  static std::string GetRandomMaterialName();
  static QuantityLimit GetRandeomMaterialQuantityLimit();

  /// Chooses the badges of the contracts button.
  static void CalculateSinglanImageEnable();
  static int GetAcceptedContractsCount();
  /// No contract is accepted.
  static bool CheckEmptySlots();
  /// The number of accepted contracts; it refreshes the badges too.
  static int CheckNumberOfActiveSlots();
  /// Selects the last accepted contract if it can be delivered in the train's city.
  static void CheckPotentialContracts();
  static void UpdateContractsUI();

  static void SetRandomContractTimer();
  /// A new countdown and new offers.
  static void ResetContractTimer();
  /// A new countdown only.
  static void RestartContractTimer();
};

}  // namespace rv
