/*
 * Keeps the factory panel in step with one selected factory. UpdateFactoryObj takes the hub's
 * selection, points the buttons at that factory and its upgrade record, loads the names and
 * pictures, then calls FactoryPurchaseCheck. That refresh also runs on balance changes, on bought
 * levels and on a timer, and it returns at once when there is no factory or another screen is
 * showing. A refused level takes a separate path: ShowPausedStateAlert sets AlertState, which
 * keeps ShowStatus off the status line until the alert routine clears it. The progress bar is
 * moved by OnFrame instead.
 */
#include "core/FactoryUpdater.h"

#include <limits>

#include "core/Factory.h"
#include "core/FactoryUpgrade.h"
#include "core/UIFactory.h"
#include "core/gamemanager.h"
#include "journey/CalculationScript.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/motion/Animator.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/UIManager.h"

namespace rv {
namespace {

constexpr double kAlertSeconds = 3;

Color Verdict(bool met) { return gamemanager::HexToColor(met ? "A6E39EFF" : "CA7167FF"); }

const char* SoundOf(bool affordable) { return affordable ? "small_tick" : "Horn Error"; }

std::string Goods(double amount) { return gamemanager::FormatNumberForCrafts(amount); }

// Clears before adding, because the buttons outlive a selection: without it, one press would also
// act on the factories selected earlier. Any further listener must therefore be added after this
// call.
template <class Target>
void Rebind(Button& button, Target& target, void (Target::*method)()) {
  button.onClick.Clear();
  button.onClick.Add(&target, method);
}

}  // namespace

bool FactoryUpdater::IsOnScreen() { return UIManager::CurrentState == UIManager::State::Factory; }

// Each subscription here is undone in OnDisabled, so a disabled panel gets no more calls and a
// re-enabled one is not subscribed twice.
void FactoryUpdater::OnEnabled() {
  gamemanager::OnUpdateBalance.Add(this, &FactoryUpdater::FactoryPurchaseCheck);
  FactoryUpgrade::UpgradeSuccess.Add(this, &FactoryUpdater::FactoryPurchaseCheck);
  FactoryUpgrade::UpgradeFailed.Add(this, &FactoryUpdater::ShowPausedStateAlert);
}

void FactoryUpdater::OnDisabled() {
  gamemanager::OnUpdateBalance.Remove(this);
  FactoryUpgrade::UpgradeSuccess.Remove(this);
  FactoryUpgrade::UpgradeFailed.Remove(this);
}

void FactoryUpdater::OnStarted() {
  // The energy bank and the factory's status change without any credit.
  constexpr double kPeriod = gamemanager::UIUpdateFrequency;
  CallEvery("Refresh", kPeriod, kPeriod, [this] { FactoryPurchaseCheck(); });
}

// Runs every frame rather than with the periodic refresh, so the bar moves smoothly. The test
// covers the time before the first selection.
void FactoryUpdater::OnFrame() {
  if (Factory) ProgressSlider->SetValue(Factory->FactoryUI->progressSliderValue);
}

void FactoryUpdater::OnTimerClick() { UIManager::instance->UpdateUI(); }

// The hub's selectedFactory must be set before this call, since it is dereferenced without a test.
// Calling it again with another selection moves the whole panel over.
void FactoryUpdater::UpdateFactoryObj() {
  Factory = gamemanager::selectedFactory;
  gamemanager::UpdateFactoryIcons();
  Log::Info(
      "Factory selected with {0} as name, {1} as first and {2} as second product -- Final: {3} and "
      "it is {4} -- Key available: {5}",
      Factory->storeName, Factory->RawProductOne, Factory->RawProductTwo, Factory->FinalProductName,
      Factory->factoryUnlocked,
      gamemanager::craftingPool.contains(ToLower(Factory->FinalProductName)));
  UpdateReferences();
}

// The refresh comes last and does nothing unless the factory screen is the current state; in that
// case the periodic refresh fills the panel once the screen shows.
void FactoryUpdater::UpdateReferences() {
  BindButtons();
  ShowIdentity();
  FactoryPurchaseCheck();
}

void FactoryUpdater::BindButtons() {
  FactoryUpgrade& upgrade = *Factory->FactoryUpgrades;
  Rebind(*PauseBtn->Get<Button>(), *Factory, &Factory::PauseOrResumeFactory);
  Rebind(*UpgradeFactoryButton, upgrade, &FactoryUpgrade::UpgradeFactory);
  Rebind(*UpgradeFillerButton, upgrade, &FactoryUpgrade::UpgradeFiller);
  Rebind(*BuyButton, upgrade, &FactoryUpgrade::UnlockFactory);
  // UnlockFactory raises neither UpgradeSuccess nor UpgradeFailed, so a second listener refreshes
  // the panel after a press.
  BuyButton->onClick.Add(this, &FactoryUpdater::FactoryPurchaseCheck);
  Rebind(*WorkshopButton, *Factory, &Factory::BuyFactories);
  WorkshopButton->onClick.Add(this, &FactoryUpdater::FactoryPurchaseCheck);
}

void FactoryUpdater::ShowIdentity() {
  FactoryNameText->text = BuyButtonFactoryName->text = Factory->storeName;
  FactoryImage->Load("Images/FactoryImages/" + Factory->storeName);
  FinalProductIcon->Load("Trade_Images/" + Factory->FinalProductName);
  // The raw products' names are lowered for the picture path, while the final product's name is
  // used as it is written.
  const std::string firstPath = "Trade_Images/" + ToLower(Factory->RawProductOne);
  RawProductOneIcon->Load(firstPath);
  RawProductTwoIcon->Load("Trade_Images/" + ToLower(Factory->RawProductTwo));
  Log::Debug("Sprite file name is : {}", firstPath);
  Log::Debug("First Raw Sprite name is: {}", RawProductOneIcon->PictureName());
  Log::Debug("Second Raw Sprite name is: {}", RawProductTwoIcon->PictureName());
  // The unlock button shows the same two pictures, so this has to follow the Load calls above;
  // earlier it would copy those of the previous factory.
  BuyButton->Owner().Find<Image>("RawProductOneImage")->picture = RawProductOneIcon->picture;
  BuyButton->Owner().Find<Image>("RawProductTwoImage")->picture = RawProductTwoIcon->picture;
  FinalProductNameText->text = Capitalised(Factory->FinalProductName);
  RawProductOneNameText->text = Capitalised(Factory->RawProductOne);
  RawProductTwoNameText->text = Capitalised(Factory->RawProductTwo);
}

void FactoryUpdater::FactoryPurchaseCheck() {
  if (!Factory || !IsOnScreen()) return;
  const bool unlocked = Factory->factoryUnlocked;
  // The unlock button and the running controls exclude each other: a locked factory offers only
  // its purchase, an unlocked one its pause button and levels.
  BuyButton->SetActive(!unlocked);
  UpgradeFactoryButton->SetEnabled(unlocked);
  UpgradeFillerButton->SetEnabled(unlocked);
  PauseBtn->SetActive(unlocked);
  PauseBtnStateText->SetEnabled(unlocked);
  PauseBtnBlinkingImage->SetActive(unlocked);
  Multiplier_Group->SetActive(unlocked);
  Slider_Group->SetActive(unlocked);
  SwitchScreenModeBtn->SetActive(false);
  const bool details = Factory->FactoryUpgrades->CurrentScreenMode == ScreenMode::Details;
  SwitchScreenModeBtn->GetInChildren<Label>()->text = details ? "Details" : "Upgrades";
  Factory->UpdateUI();
  ShowStatus();
  ShowUnlockOffer();
  ShowLevels();
  ShowWorkshops();
  ShowRecipe();
}

void FactoryUpdater::ShowStatus() {
  const bool paused = Factory->FactoryPaused;
  // While an alert shows, only the text is left alone; the plate's colour and the button's label
  // below still follow the factory.
  if (!AlertState) {
    const char* going = Factory->NotEnoughCrafts ? " Not Enough\nmaterials " : "Running";
    PauseBtnStateText->text = paused ? "Stopped" : going;
  }
  // A factory short of materials does not run, so it must not stand on the green of one that does.
  const char* plate = paused ? "6300005C" : Factory->NotEnoughCrafts ? "A0700A5C" : "0063215C";
  PauseBtnBlinkingImage->SetColor(gamemanager::HexToColor(plate));
  PauseBtn->GetInChildren<Label>()->text = paused ? "Start" : "Stop";
  CycleText->text = gamemanager::Calculations->TrainIsOnStation
                        ? "No batch leaves at a station"
                        : "A batch every " + FormatN(Factory->factoryTimer, 1) + " s";
  CycleProfitText->text = "Pays " + gamemanager::FormatNumber(Factory->CalculateStoreProfit());
}

void FactoryUpdater::ShowUnlockOffer() {
  const double price = Factory->FactoryUpgrades->buyCost;
  // False for an unlocked factory too, whatever the balance, so BuyButton cannot be pressed again
  // after the purchase.
  const bool forSale = !Factory->factoryUnlocked && gamemanager::CanBuy(price);
  const double firstSpare =
      gamemanager::StockOf(Factory->RawProductOne) - Factory->ProductOneMinReq;
  const double secondSpare =
      gamemanager::StockOf(Factory->RawProductTwo) - Factory->ProductTwoMinReq;
  // A stock equal to the minimum is enough: with 100 in stock and 100 required, the spare is 0 and
  // the test holds. The stocks are tested only here, as UnlockFactory looks at nothing but the
  // money.
  BuyButton->interactable = forSale && firstSpare >= 0 && secondSpare >= 0;
  gamemanager::ShowAffordable(*UnlockPlate, BuyButton->interactable);
  ButtonText->text = gamemanager::FormatNumber(price);
  ButtonText->color = Verdict(forSale);
  BuyButton_rawProductOneMinText->text = Goods(Factory->ProductOneMinReq);
  BuyButton_rawProductOneMinText->color = Verdict(firstSpare >= 0);
  BuyButton_rawProductTwoMinText->text = Goods(Factory->ProductTwoMinReq);
  BuyButton_rawProductTwoMinText->color = Verdict(secondSpare >= 0);
  MissingResourcesReminderreminder->SetActive(firstSpare <= 0 && secondSpare <= 0);
  LockedGroup->SetActive(!Factory->factoryUnlocked);
}

void FactoryUpdater::ShowLevels() {
  const FactoryUpgrade& upgrade = *Factory->FactoryUpgrades;
  // Both stay pressable, so that a refusal can say what is lacking.
  UpgradeFillerButton->clickSound = SoundOf(upgrade.CanUpgradeFiller());
  UpgradeFactoryButton->clickSound = SoundOf(upgrade.CanUpgradeFactory());
  gamemanager::ShowAffordable(UpgradeFillerButton->Owner(), upgrade.CanUpgradeFiller());
  gamemanager::ShowAffordable(UpgradeFactoryButton->Owner(), upgrade.CanUpgradeFactory());
  FactoryLevelText->text = std::to_string(upgrade.FactoryLevel());
  FillerLevelText->text = std::to_string(upgrade.FillerLevel());
  UpgradeFactoryCostText->text =
      gamemanager::FormatNumberWithoutDecimals(upgrade.upgradeFactoryCost);
  UpgradeFillerCostText->text = FormatN(upgrade.upgradeFillerCost, 0);
  // One decimal below a billion; from there on the number would be too long for that form, so it
  // gets the format used for goods.
  const float batches = Factory->CurrentUpgradeMultiplier();
  CurrentUpgradeMultiplierText->text = batches < 1e9f ? FormatN(batches, 1) : Goods(batches);
}

void FactoryUpdater::ShowWorkshops() {
  const int offered = Factory->LevelsOnOffer();
  // With nothing on offer the text and the price still describe one level, so the player sees what
  // to save for while the button is disabled.
  const int shown = std::max(offered, 1);
  WorkshopButton->interactable = offered > 0;
  WorkshopCountText->text = std::to_string(Factory->factoryCount);
  WorkshopOfferText->text = Format("Build {} to earn more", shown);
  WorkshopCostText->text = gamemanager::FormatNumber(Factory->CostForXStores(shown));
  const int multiplier = gamemanager::currentBuyMultiplier;
  // The largest int stands for "buy as many as possible" and is shown as a word instead of a
  // number.
  WorkshopMultiplierText->text = multiplier == std::numeric_limits<int>::max()
                                     ? UIManager::MaxMultipleStr
                                     : "x" + std::to_string(multiplier);
  // Integer division: with 60 workshops and a division of 25, steps is 60 / 25 + 1 = 3, so a base
  // timer of 12 s gives 4 s. One filler level brings 4 s down to about 3.81 s, which is below that
  // and shows the warning. storeTimerDivision must not be zero.
  const int steps = Factory->factoryCount / Factory->storeTimerDivision + 1;
  WorkshopWarning->SetActive(Factory->factoryTimer <
                             Factory->baseTimer / static_cast<float>(steps));
}

void FactoryUpdater::ShowRecipe() {
  ProductOneMinAmountText->text = FormatN(Factory->ProductOneMin, 0);
  ProductTwoMinAmountText->text = FormatN(Factory->ProductTwoMin, 0);
  ProductOneMaxAmountText->text = Goods(Factory->BatchOfProductOne());
  ProductTwoMaxAmountText->text = Goods(Factory->BatchOfProductTwo());
  FinalProductBatchText->text = Goods(Factory->BatchOfFinalProduct());
  ProductOneStocksAmountText->text = Goods(gamemanager::StockOf(Factory->RawProductOne));
  ProductTwoStocksAmountText->text = Goods(gamemanager::StockOf(Factory->RawProductTwo));
  FinalProductAmountText->text = Goods(gamemanager::StockOf(Factory->FinalProductName));
  FinalProductPriceText->text = gamemanager::FormatNumber(Factory->SalePrice());
}

void FactoryUpdater::ShowPausedStateAlert() {
  if (!Factory) return;
  // A second refusal restarts the alert. Were the earlier routine left running, its end would
  // clear AlertState while the new message still had time to go.
  Cancel("ShowPauseStateAlert");
  AlertState = true;
  StartRoutine("ShowPauseStateAlert", ShowPauseStateAlert());
}

Routine FactoryUpdater::ShowPauseStateAlert() {
  // Tells the two refusals apart by one flag, which UpgradeFactory and UpgradeFiller both set
  // before they raise UpgradeFailed.
  const bool energy = Factory->FactoryUpgrades->notEnoughEnergy;
  PauseBtnStateText->text = energy ? "Not enough\nEnergy" : "Not Enough\nMoney";
  const Ref<Animator> animator = PauseBtnStateText->Owner().Get<Animator>();
  animator->SetBool("PauseStateAlert", true);
  co_await Seconds(kAlertSeconds);
  animator->SetBool("PauseStateAlert", false);
  // Must come before the refresh, or ShowStatus would skip the status line and the alert's text
  // would stay. If the player has left the screen by then, the text is replaced by the first
  // refresh after the return.
  AlertState = false;
  FactoryPurchaseCheck();
}

}  // namespace rv
