#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Declarations.h"
#include "journey/TimeSpan.h"
#include "platform/scene/Event.h"
#include "platform/scene/Object.h"
#include "platform/scene/PerScene.h"

namespace rv {

class AnalogueConverter;

/// What a save records of the trip. A departure and an arrival each take a while; a save made
/// meanwhile records the trip as begun, or as about to end, so that a restart carries it through.
struct TripProgress {
  bool TrainIsOnStation = false;
  float TrainTimeRemaining = 0;
  float SelectedStationBonus = 0;
  float SelectedStationTrainDistance = 0;
  float trainTotalDistance = 0;
  float tempTotalDistance = 0;
  float UpgradeClick = 0;
  double RewardStocks = 0;
  /// The train is pulling out: every car is recorded with ProcessorStopped clear.
  bool departing = false;
};

/// The journey: stations, the travel clock, throttle and energy, and the tally at each arrival.
class CalculationScript : public Component {
 public:
  static constexpr float kKmPerSecond = 0.025f;
  /// The throttle slider's ends.
  static constexpr float kLowestThrottle = 0.6f;
  static constexpr float kHighestThrottle = 1.4f;

  CalculationScript();

  /// At each arrival, and again one second after each departure.
  static inline auto& OnTrainStopped = PerScene<Event>();
  static inline auto& OnUpdateContractTime = PerScene<Event>();

  TripProgress ProgressToSave() const;

  // Stations and departure.

  float SelectedStationBonus() const { return selectedStationBonus_; }
  void SetSelectedStationBonus(float value) { selectedStationBonus_ = std::max(value, 0.0f); }
  /// Kilometres.
  float SelectedStationTrainDistance() const { return selectedStationTrainDistance_; }
  void SetSelectedStationTrainDistance(float km) {
    selectedStationTrainDistance_ = std::max(km, 0.0f);
  }
  /// Seconds, although it is set in hours.
  float SelectedStationTimeDuration() const { return selectedStationTimeDuration_; }
  void SetSelectedStationTimeDuration(float hours) {
    selectedStationTimeDuration_ = std::max(hours * 3600, 0.0f);
  }

  /// Offers that city's routes from now on, if the city is among those offered so far.
  void ReachedStation(std::string value);
  void CheckNextStation();
  void CheckPreviousStation();
  void ShowSelectedStation();
  /// The train stands at a station and has not been sent off yet.
  bool CanDepart() const { return TrainStopped() && !trainStarted; }
  /// Departs for the browsed city.
  void SelectStation();
  /// The length of the trip to the selected contract's destination; "00:00" when there is none.
  std::string ShowSelectedStationTime();
  std::string ShowSelectedStationTime(const Contracts& _contract);

  /// The destinations on offer, nearest first; all thirteen cities until the first arrival.
  std::vector<std::string> StationNames;
  std::map<std::string, std::vector<std::string>> StationList;
  /// Hours and reward multipliers, by position in StationNames.
  std::vector<float> stationTimeDurations;
  std::vector<float> RewardStationBonuses;
  /// Both become the destination at departure.
  std::string CurrentStation;
  std::string SelectedStation;
  int TrainIndex = 0;
  /// Set once an arrival's rewards have been granted.
  bool TrainIsOnStation = false;
  std::string StartTrainSound = "TrainStart";
  Ref<Object> audioMixerController;
  Ref<Label> StationNamesText;
  Ref<Label> SellerPanelDurationText;
  Ref<Label> SellerPanelDistanceText;

  // The travel clock.

  /// Seconds; 0 or less once the train has arrived.
  float TrainTimeRemaining() const { return static_cast<float>(trainTimeRemaining_); }
  void SetTrainTimeRemaining(float seconds) { trainTimeRemaining_ = seconds; }
  float TrainDistanceRemaining() const { return TrainTimeRemaining() * kKmPerSecond; }
  int TrainSpeedMultiplier() const { return trainSpeedMultiplier_; }
  void SetTrainSpeedMultiplier(int value) { trainSpeedMultiplier_ = value == 0 ? 1 : value; }
  bool TrainStopped() const { return trainStopped_; }
  void SetTrainStopped(bool value);
  /// World units that the braking camera still covers before the trip ends.
  double BrakingDistance() const;

  /// Each takes the seconds spent away; the energy is caught up first.
  void ReduceIdleEnergySpend(float value);
  void ReduceIdleTrainTime(float value);

  /// Seconds for which the energy lasts at this throttle.
  float TimeRemaining = 0;
  TimeSpan TrainTimeSpan;
  /// Seconds of travel taken off by the last physics step.
  float TrainSpeedDecreasingRate = 0;
  /// World units a second. A restored trip goes on at the speed that this starts with.
  float _CameraSpeed = 10;
  float controlledSpeed = 0;
  float rateOfChange = 0.5f;
  /// From the departure to the stop.
  bool trainStarted = false;
  /// Kilometres: of this trip, of the trip just ended, of all ended trips, and of everything.
  float trainDistanceTravelled = 0;
  float trainTotalDistance = 0;
  float tempTotalDistance = 0;
  float finalTotalDistance = 0;
  bool isValueAdded = false;
  /// The trip's length, which the tally counts down.
  float TempSelectedStationTrainDistance = 0;
  /// Physics steps a second.
  float fps = 50;
  /// Clear after a trip that ended while the player was away.
  bool playStopTrainSound = true;
  std::string StopTrainSound = "TrainStop";
  Ref<Object> MovingCamera;
  Ref<Object> mainGaugeNeedle;
  Ref<Label> TrainTimeRemainingText;
  Ref<Label> TrainDistanceRemainingText;
  Ref<Label> trainTotalDistanceText;
  Ref<Label> mainBalance;
  Ref<Label> _UpgradePanelBalanceText;

  // The countdown to new contracts.

  float ContractRefreshTime() const { return _contractRefreshTime; }
  void SetContractRefreshTime(float value);
  void ReduceIdleContractTime(float idleSeconds);

  float _contractRefreshTime = 3600;

  // Throttle and energy.

  /// What is in the tank, 0 to 100.
  float Energy() const { return energy_; }
  void SetEnergy(float value);
  /// The throttle's notch, 1 to 8.
  float Multi() const { return multi_; }
  void SetMulti(float value);
  /// Energy burnt in a second for each notch.
  float TimeDuration() const { return 100 / (_timeDuration * 3600); }

  /// Follows the throttle slider.
  void getMultiplyer(float value);
  /// Takes the notch of that slider value, and returns the notch.
  float SetMultiplier(float value);
  /// The notch of a slider value: 1 to 8, or 0 off the scale.
  static int NotchAt(float throttle);
  /// The speed that the camera eases towards.
  float GetImprovedSpeed();
  /// Degrees.
  static float GetNeedleRotation(int multi);
  void mainSliderPointerDown();
  void mainSliderPointerUp();
  void miniSliderPointerDown();
  void miniSliderPointerUp();
  void CheckEnergyTap(float _value);
  /// Works out where tank and bank will stand when filling is done.
  void FillEnergy();
  void ReduceEnergyFromBank(float amount) { EnergyPoolStorage -= amount; }
  void ShowEnergyReminder(int energyRequired);
  void CloseEnergyReminder();
  /// Closing the office reminder asks nothing of the journey.
  void CloseOfficeReminder() {}
  static Routine FadeOut(Ref<AudioSource> source, float fadeTime);

  /// The bank.
  float EnergyPoolStorage = 0;
  float EnergySpent = 0;
  /// Energy burnt by the last physics step that burnt any.
  float DecreasingRate = 0;
  /// Hours that a full tank would last at the first notch.
  float _timeDuration = 1;
  float AnimationSpeed = 1;
  float adjustmentSpeed = 0;
  bool canFill = false;
  float _finalEnergyValue = 0;
  float _finalPoolStorage = 0;
  bool _fillSliderisPressed = false;
  /// How fast the fill slider springs back, and that speed for each unit that it was pulled.
  float sliderFraction = 0;
  float fracValue = 5;
  /// The throttle.
  Ref<Slider> EnergyMultiplier;
  Ref<Slider> EnergyFillSlider;
  Ref<Button> EnergyFillBtn;
  Ref<Label> energyText;
  Ref<Label> multiplierText;
  Ref<Label> poolStorageRemaining;
  Ref<Label> currentEnergyReminder;
  Ref<Label> storageEnergyReminder;
  Ref<Label> EnergyReminderText;
  Ref<Object> EnergyReminder;
  Ref<Object> RefillEnergyReminder;
  Ref<Object> EmptyBankReminder;
  Ref<Object> multiplierNeedle;
  Ref<Object> energyNeedle;

  // The tally at an arrival.

  static double TotalRewards() { return totalRewards_; }
  static void SetTotalRewards(double value);
  double PreviousShareHoldersValue() const { return previousShareHoldersValue_; }
  void SetPreviousShareHoldersValue(double value) {
    previousShareHoldersValue_ = std::max(value, 0.0);
  }

  /// Starts the tally, in place of one that is under way.
  void CalculationScript_CountRewards();
  void WriteRewards(double NumberToFormat);
  /// The arrival has been paid: from now on a save records the train as standing.
  void RewardsCollected() { unpaidArrival_.reset(); }

  /// Money for a level, a unit of goods and a kilometre.
  int baseClickBonus = 2500;
  float baseStocksBonus = 0.0001f;
  float baseDistanceBonus = 500000;
  /// What the stage under way adds to the total, or makes of it.
  double RewardFinalValue = 0;
  // Each count and multiplier as its stage found it.
  double OrignalDistanceReward = 0;
  double OrignalClickReward = 0;
  double OrignalStocksReward = 0;
  double OrignalLevelBonus = 0;
  double OrignalManagersBonus = 0;
  double OrignalStationBonus = 0;
  float OrignalShareHolderBonus = 0;
  // The money that each figure counts up to, and what it shows meanwhile.
  double FinalDistanceReward = 0;
  double FinalUpgradesRewards = 0;
  double FinalStockRewards = 0;
  double finalDistanceBonus = 0;
  float finalClickBonus = 0;
  float finalStocksBonus = 0;
  // Counts a second.
  float tmpCountingRate = 0;
  float DistanceCountingRate = 0;
  double UpgradesCountingRate = 0;
  double StockCountingRate = 0;
  float countingRate = 0;
  bool countDistanceRewards = false;
  bool countClicksRewards = false;
  bool countStocksRewards = false;
  bool countLevelBonus = false;
  bool countManagersBonus = false;
  bool countShareHolderBonus = false;
  bool countStationBonus = false;
  std::string CollectRewardSound = "CollectReward";
  std::string CollectBonusSound = "CollectBonus";
  // A figure's count, rate and money.
  Ref<Label> R_DistanceTextLEFT, R_DistanceTextCENTER, R_DistanceTextRIGHT;
  Ref<Label> R_UpgradeClickTextLEFT, R_UpgradeClickTextCENTER, R_UpgradeClickTextRIGHT;
  Ref<Label> R_StocksTextLEFT, R_StocksTextCENTER, R_StocksTextRIGHT;
  Ref<Label> R_LevelBonusText, R_ManagerBonusText, R_ShareHolderBonusText, R_StationBonusText;
  Ref<Label> R_StationNameText;
  Ref<Label> R_Total;

 private:
  /// Remembers what a label shows, so that it is written only when that changes.
  struct Shown {
    bool Changes(double to) { return std::exchange(value, to) != to; }
    std::optional<double> value;
  };
  enum class Multiplier { Level, Manager, Shareholders, Station };
  struct Stage {
    Multiplier which;
    bool* counting;
    Ref<Label> label;
  };

  void OnStarted() override;
  void OnPhysicsStep() override;

  std::optional<std::size_t> RoutePosition(const std::string& city) const;
  std::string TripTimeText(const std::string& city);
  Routine StartTrain();
  void PlaySound(const std::string& clip) const;
  void SetSoundPitch(float pitch) const;

  TripProgress CurrentProgress() const;
  void RunClock();
  void ShowTripLeft();
  void StageArrival();
  void MoveCamera();
  void AddUpDistance();

  static float EngineBonus();
  void BurnEnergy(float bonus);
  void FillTank();
  void WorkControls();
  void SetFillUsable(bool usable);
  void TurnNeedles();
  void ShowEnergy();
  void ShowBank();
  void ShowMulti();

  Routine StartRewards();
  void ResetTally();
  void ShowOpeningFigures();
  void ShowOpeningMultipliers();
  void PrepareDistance();
  void AddDistance();
  void AddLevels();
  void AddGoods();
  void AddFigure(Label& money);
  std::optional<double> TakeMultiplier(Multiplier which);
  void Pulse(Label& label, double scale) const;
  void CountUpRewards();
  void CountDistance();
  void CountLevels();
  void CountGoods();

  static inline auto& totalRewards_ = PerScene<double>(0);
  float selectedStationBonus_ = 0;
  float selectedStationTrainDistance_ = 0;
  float selectedStationTimeDuration_ = 0;
  /// In single precision a step would be lost in the rounding of a long trip.
  double trainTimeRemaining_ = 0;
  int trainSpeedMultiplier_ = 1;
  bool trainStopped_ = false;
  float energy_ = 0;
  float multi_ = 1;
  double previousShareHoldersValue_ = 0;
  /// The trip as it stood at the arrival, until that has been paid.
  std::optional<TripProgress> unpaidArrival_;
  Ref<AnalogueConverter> energyGauge_;
  Shown shownSeconds_, shownDistance_, shownTotalDistance_, shownEnergy_, shownBank_, shownPace_;
};

}  // namespace rv
