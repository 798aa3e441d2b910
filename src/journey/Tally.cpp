// What an arrival pays, counted up on the rewards panel.

#include "core/gamemanager.h"
#include "fleet/FleetManager.h"
#include "journey/CalculationScript.h"
#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"
#include "platform/motion/Tween.h"
#include "platform/time/Time.h"
#include "platform/widgets/Label.h"
#include "ui/UIManager.h"

namespace rv {
namespace {

// A count is bright until it is paid out, and dark from then on; a multiplier is quiet until it is
// applied, and bright from then on, both readable on the dark tile it stands on.
constexpr Color kDistance = Color::Rgba(0xFBD97CFF);
constexpr Color kDistanceSpent = Color::Rgba(0x52371EFF);
constexpr Color kLevels = Color::Rgba(0xFFAE4DC8);
constexpr Color kLevelsSpent = Color::Rgba(0x2F1612C8);
constexpr Color kGoods = Color::Rgba(0xF98D3BC8);
constexpr Color kGoodsSpent = Color::Rgba(0x200D04C8);
constexpr Color kMultiplierWaiting = Color::Rgb(0xB4ADA4);
constexpr Color kMultiplierApplied = Color::Rgba(0xFFAE00FF);

constexpr double kSwollen = 1.2;

// The rate and its label are written separately, so a change to one needs the same change to the
// other.
struct DistanceRate {
  float perKm;
  const char* text;
};

// The upper limits are exclusive: a total of 49.9 km pays 1000 per km, while exactly 50 pays 25000
// and exactly 1000 pays 500000.
DistanceRate RateAfter(float totalKm) {
  if (totalKm < 50) return {1000, "x $1k"};
  if (totalKm < 1000) return {25000, "x $25k"};
  return {500000, "x $500k"};
}

void Write(Label& label, std::string text, Color color) {
  label.text = std::move(text);
  label.color = color;
}

void ShowCollectButtons(bool shown) {
  UIManager::instance->CollectRewardsBtn->SetActive(shown);
  UIManager::instance->CollectAdRewardsBtn->SetActive(shown);
}

}  // namespace

void CalculationScript::CalculationScript_CountRewards() {
  // Every run starts from the arrival's own figures, so one that was held back counts nothing
  // twice.
  unpaidArrival_ = unpaidArrival_ ? ProgressToSave() : CurrentProgress();
  const auto trainLevels = static_cast<float>(gamemanager::NumOfTrainLevels());
  // Built from the held figure and not from the running count, which CountLevels lowers: 3 held
  // and 4 train levels give 7, even after a run that stopped midway.
  gamemanager::SetUpgradeClick(unpaidArrival_->UpgradeClick + trainLevels);
  Cancel("StartRewards");
  StartRoutine("StartRewards", StartRewards());
}

void CalculationScript::SetTotalRewards(double value) {
  // Zero, negative and NaN values all end as 0, because the comparison fails for them.
  totalRewards_ = value > 0 ? std::min(value, gamemanager::kMostMoney) : 0;
}

void CalculationScript::WriteRewards(double NumberToFormat) {
  R_Total->text = gamemanager::FormatNumber(NumberToFormat);
}

// Adds up to three figures and then multiplies the sum by up to four factors, one after another. A
// distance worth 22500 with factors 2 and 10 ends at 450000. rewardsCounting is tested again
// before each step, so clearing it midway skips what is left, yet the collect buttons still appear
// at the end.
Routine CalculationScript::StartRewards() {
  ResetTally();
  if (gamemanager::rewardsCounting) {
    PrepareDistance();
    co_await Seconds(1);
    AddDistance();
  }
  if (gamemanager::rewardsCounting && gamemanager::UpgradeClick() > 0) AddLevels();
  if (gamemanager::rewardsCounting && gamemanager::RewardStocks() >= 0.1f) AddGoods();
  // The counts run at their full amount per second, so they take about one second and are done
  // before the multipliers begin.
  co_await Seconds(2);

  // The order here is the order in which the factors are shown and applied. The `counting` flags
  // are what CountUpRewards looks at, so a factor's own figure drains just while its flag is up.
  const Stage stages[] = {
      {Multiplier::Level, &countLevelBonus, R_LevelBonusText},
      {Multiplier::Manager, &countManagersBonus, R_ManagerBonusText},
      {Multiplier::Shareholders, &countShareHolderBonus, R_ShareHolderBonusText},
      {Multiplier::Station, &countStationBonus, R_StationBonusText},
  };
  for (const Stage& stage : stages) {
    const auto factor = gamemanager::rewardsCounting ? TakeMultiplier(stage.which) : std::nullopt;
    if (!factor) continue;
    PlaySound(CollectBonusSound);
    countingRate = static_cast<float>(*factor);
    // Worked out before the waits and stored in the total after them, so the sum on show changes
    // once the label has pulsed.
    RewardFinalValue = TotalRewards() * *factor;
    co_await Seconds(0.1);
    *stage.counting = true;
    Pulse(*stage.label, kSwollen);
    co_await Seconds(0.1);
    if (stage.which == Multiplier::Shareholders) {
      // ShowOpeningMultipliers sets this label's colour but not its text, so the factor is first
      // written here.
      stage.label->text = "X " + gamemanager::FormatNumberWithoutDecimalAndCurrency(*factor);
    }
    Pulse(*stage.label, 1);
    stage.label->color = kMultiplierApplied;
    co_await Seconds(0.25);
    *stage.counting = false;
    SetTotalRewards(RewardFinalValue);
    WriteRewards(TotalRewards());
  }
  ShowCollectButtons(true);
}

// Puts back the sums, flags and labels of the panel, but leaves the arrival's own distance, levels
// and goods alone, since the opening figures are read from them.
void CalculationScript::ResetTally() {
  finalClickBonus = finalStocksBonus = 0;
  finalDistanceBonus = FinalDistanceReward = FinalUpgradesRewards = FinalStockRewards = 0;
  RewardFinalValue = 0;
  // A run that was stopped midway has left its counts going.
  countDistanceRewards = countClicksRewards = countStocksRewards = false;
  countLevelBonus = countManagersBonus = countShareHolderBonus = countStationBonus = false;
  SetTotalRewards(0);
  ShowCollectButtons(false);
  ShowOpeningFigures();
  ShowOpeningMultipliers();
  R_StationNameText->text = CurrentStation;
  R_Total->text = "$0";
}

void CalculationScript::ShowOpeningFigures() {
  Write(*R_DistanceTextLEFT, FormatN(TempSelectedStationTrainDistance, 1) + " KM", kDistance);
  Write(*R_UpgradeClickTextLEFT, FormatN(gamemanager::UpgradeClick(), 0), kLevels);
  Write(*R_StocksTextLEFT, gamemanager::FormatNumberForCrafts(gamemanager::RewardStocks()), kGoods);
  // Uses the same choice of rate as PrepareDistance, so the label agrees with what is paid.
  R_DistanceTextCENTER->text = RateAfter(finalTotalDistance).text;
  R_UpgradeClickTextCENTER->text = "x $2.5K";
  R_StocksTextCENTER->text = "÷ 10k";
  for (const auto& money : {R_DistanceTextRIGHT, R_UpgradeClickTextRIGHT, R_StocksTextRIGHT}) {
    money->text = gamemanager::FormatNumber(0);
  }
}

void CalculationScript::ShowOpeningMultipliers() {
  // The station factor on show is the fleet card's bonus times the destination's: 2 and 5 would
  // read "X 10". The lookup throws if the card's name is not in the list.
  const double station = FleetManager::fleetRewardCardBonusNameList.at("Station Reward Bonus") *
                         SelectedStationBonus();
  const auto show = [](Label& label, double factor) {
    Write(label, "X " + FormatN(factor, 0), kMultiplierWaiting);
  };
  show(*R_LevelBonusText, gamemanager::RewardLevelBonus());
  show(*R_ManagerBonusText, gamemanager::RewardManagerBonus());
  show(*R_StationBonusText, station);
  R_ShareHolderBonusText->color = kMultiplierWaiting;
}

// The total distance picks the rate, but just this trip's length is paid. After a total of 600 km,
// a trip of 22.5 km earns 22.5 times 25000, or 562500.
void CalculationScript::PrepareDistance() {
  baseDistanceBonus = RateAfter(finalTotalDistance).perKm;
  const float km = TempSelectedStationTrainDistance;
  // The length serves as the speed of the count as well, so a short trip and a long one take the
  // same time to count.
  OrignalDistanceReward = tmpCountingRate = DistanceCountingRate = km;
  RewardFinalValue = FinalDistanceReward = baseDistanceBonus * km;
}

void CalculationScript::AddDistance() {
  SetSoundPitch(1);
  countDistanceRewards = true;
  Write(*R_DistanceTextLEFT, FormatN(OrignalDistanceReward, 1), kDistance);
  AddFigure(*R_DistanceTextRIGHT);
}

void CalculationScript::AddLevels() {
  OrignalClickReward = UpgradesCountingRate = gamemanager::UpgradeClick();
  // Raising the flag hands the animation to CountUpRewards. The amount itself is fixed here,
  // before the first step lowers the count.
  countClicksRewards = true;
  RewardFinalValue = gamemanager::UpgradeClick() * static_cast<float>(baseClickBonus);
  FinalUpgradesRewards = RewardFinalValue;
  Write(*R_UpgradeClickTextLEFT, FormatN(OrignalClickReward, 0), kLevels);
  AddFigure(*R_UpgradeClickTextRIGHT);
}

void CalculationScript::AddGoods() {
  OrignalStocksReward = StockCountingRate = gamemanager::RewardStocks();
  countStocksRewards = true;
  FinalStockRewards = RewardFinalValue = gamemanager::RewardStocks() * baseStocksBonus;
  Write(*R_StocksTextLEFT, gamemanager::FormatNumber(OrignalStocksReward), kGoods);
  AddFigure(*R_StocksTextRIGHT);
}

// Adds whatever RewardFinalValue holds, so the caller must set it first. The total jumps by the
// full amount at once, while the figure on the right climbs to it in CountUpRewards.
void CalculationScript::AddFigure(Label& money) {
  PlaySound(CollectRewardSound);
  Pulse(money, kSwollen);
  Pulse(money, 1);
  SetTotalRewards(TotalRewards() + RewardFinalValue);
  WriteRewards(TotalRewards());
}

/// Nothing when that multiplier is too small to apply.
std::optional<double> CalculationScript::TakeMultiplier(Multiplier which) {
  switch (which) {
    case Multiplier::Level:
      if (gamemanager::RewardLevelBonus() < 1) break;
      // The factor is copied and returned before its flag goes up. CountUpRewards then drains the
      // stored bonus for show, and the total still uses the full value.
      return OrignalLevelBonus = gamemanager::RewardLevelBonus();
    case Multiplier::Manager:
      if (gamemanager::RewardManagerBonus() <= 0.1f) break;
      return OrignalManagersBonus = gamemanager::RewardManagerBonus();
    case Multiplier::Shareholders:
      if (!gamemanager::ShareholdersEnlargeRewards()) break;
      SetPreviousShareHoldersValue(gamemanager::ShareholderFactor());
      OrignalShareHolderBonus = static_cast<float>(PreviousShareHoldersValue());
      return PreviousShareHoldersValue();
    case Multiplier::Station:
      if (gamemanager::RewardStationBonus() < 1) break;
      return OrignalStationBonus = gamemanager::RewardStationBonus();
  }
  return std::nullopt;
}

void CalculationScript::Pulse(Label& label, double scale) const {
  Tween::Scale(label.Owner(), scale, 0.1);
  Tween::Scale(R_Total->Owner(), scale, 0.1);
}

// Advances by one time step whichever figures have their flag up. StartRewards and the methods it
// calls raise the flags; the first three counts lower their own once the full amount is reached.
void CalculationScript::CountUpRewards() {
  if (countDistanceRewards) CountDistance();
  if (countClicksRewards) CountLevels();
  if (countStocksRewards) CountGoods();
  const auto drained = [this](float bonus) {
    // The loss is a share of what is left, so it slows down as it goes: a bonus of 2 at rate 2 and
    // a step of 0.02 loses 0.8 and leaves 1.2.
    return bonus - 10 * countingRate * bonus * Time::StepTime();
  };
  if (countLevelBonus) gamemanager::SetRewardLevelBonus(drained(gamemanager::RewardLevelBonus()));
  if (countManagersBonus) {
    gamemanager::SetRewardManagerBonus(drained(gamemanager::RewardManagerBonus()));
  }
  if (countShareHolderBonus)
    SetPreviousShareHoldersValue(PreviousShareHoldersValue() - countingRate);
  if (countStationBonus) SetSelectedStationBonus(SelectedStationBonus() - countingRate);
}

void CalculationScript::CountDistance() {
  float& km = TempSelectedStationTrainDistance;
  km -= tmpCountingRate * Time::StepTime();
  // Grows by what the distance loses, times the rate: at 22.5 km, a rate of 1000 and a step of
  // 0.02, the distance drops by 0.45 km and the money rises by 450.
  finalDistanceBonus += DistanceCountingRate * Time::StepTime() * baseDistanceBonus;
  if (finalDistanceBonus >= FinalDistanceReward) {
    finalDistanceBonus = FinalDistanceReward;
    // The last step may overshoot.
    R_DistanceTextLEFT->text = FormatN(std::max(km, 0.0f), 0);
    countDistanceRewards = false;
  }
  // The limit keeps the closing text written above from being replaced by a leftover fraction of a
  // kilometre.
  if (km > 1) Write(*R_DistanceTextLEFT, FormatN(km, 1), kDistanceSpent);
  R_DistanceTextRIGHT->text = gamemanager::FormatNumber(finalDistanceBonus) + " ";
}

void CalculationScript::CountLevels() {
  const double counted = UpgradesCountingRate * Time::StepTime();
  gamemanager::SetUpgradeClick(static_cast<float>(gamemanager::UpgradeClick() - counted));
  finalClickBonus += static_cast<float>(counted * baseClickBonus);
  if (finalClickBonus >= FinalUpgradesRewards) {
    // Steps rarely end exactly on the reward, so the excess of the last one is cut off here.
    finalClickBonus = static_cast<float>(FinalUpgradesRewards);
    R_UpgradeClickTextLEFT->text = "0";
    countClicksRewards = false;
  }
  if (gamemanager::UpgradeClick() > 0) {
    Write(*R_UpgradeClickTextLEFT, FormatN(gamemanager::UpgradeClick(), 0), kLevelsSpent);
  }
  R_UpgradeClickTextRIGHT->text = gamemanager::FormatNumber(finalClickBonus);
}

void CalculationScript::CountGoods() {
  const auto counted = static_cast<float>(StockCountingRate * Time::StepTime());
  gamemanager::SetRewardStocks(gamemanager::RewardStocks() - counted);
  finalStocksBonus += counted * baseStocksBonus;
  // Decided before anything is written, so the last step shows 0 goods and the exact reward and
  // not what rounding left over.
  countStocksRewards = finalStocksBonus < FinalStockRewards;
  if (!countStocksRewards) finalStocksBonus = static_cast<float>(FinalStockRewards);
  const double goods = countStocksRewards ? gamemanager::RewardStocks() : 0;
  Write(*R_StocksTextLEFT, gamemanager::FormatNumberForCrafts(goods), kGoodsSpent);
  const double money = countStocksRewards ? finalStocksBonus : FinalStockRewards;
  R_StocksTextRIGHT->text = gamemanager::FormatNumberForContractReward(money);
}

}  // namespace rv
