// The company screen: the office card, the four tabs and their notes.

#include "core/gamemanager.h"
#include "journey/CalculationScript.h"
#include "journey/Contracts.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "services/OnlineServicesScript.h"
#include "ui/ReminderManager.h"
#include "ui/UIManager.h"

namespace rv {
namespace {

constexpr double kNoteSeconds = 5;

// The label's parent needs a child named "Chosen", which is shown only for the tab in use.
void MarkTab(Label& label, bool chosen) {
  label.color = gamemanager::HexToColor(chosen ? "C9C5B89E" : "1B1D1FAF");
  label.shadowColor = gamemanager::HexToColor(chosen ? "21272994" : "8B989D94");
  label.Owner().Parent()->Find("Chosen")->SetActive(chosen);
}

// Either the click sound or the EventSound on the same object answers a press, not both: the horn
// when the price is out of reach, the purchase sound otherwise.
void ChooseBuySound(Button& button, bool affordable) {
  button.clickSound = affordable ? Button::kNoSound : "Horn Error";
  EventSound& purchase = *button.Owner().Get<EventSound>();
  purchase.SetEnabled(affordable);
  purchase.muted = false;
}

// Turns a slot between its filled and its empty look. The texts themselves are left alone, so
// FillSlot has to write them.
void ShowSlotParts(const Object& slot, bool filled) {
  for (const char* text : {"Destination", "Reward", "CargoText"}) {
    slot.Find<Label>(text)->SetEnabled(filled);
  }
  slot.Find("Cargo")->SetActive(filled);
  slot.Find("EmptyContractSlot")->SetActive(!filled);
}

std::string RewardText(const Contracts& contract) {
  std::string text;
  for (const auto& reward : contract.RewardList) {
    text += Format(
        "<color=#97A5AB>Reward:</color> <color=#B99772>{}, </color> <color=#B99772>{}</color> "
        "<color=#7DB6B7>Energy</color> ",
        gamemanager::FormatNumberWithoutDecimals(reward->MoneyReward),
        FormatGeneral(reward->EnergyReward));
  }
  return text;
}

std::string CargoText(const Contracts& contract) {
  std::string text;
  for (const auto& line : contract.ProductList()) {
    // The last product ends in a full stop and the others in a comma, so two goods read "25 steel,
    // 10 coal."
    text += Format("<color=#B99772>{}</color> <color=#7DB6B7>{}{}</color>",
                   gamemanager::FormatNumberForCrafts(line->MaterialQuantity), line->MaterialName,
                   line == contract.ProductList().back() ? "." : ",  ");
  }
  return text;
}

void FillSlot(const Object& slot, const Contracts& contract) {
  ShowSlotParts(slot, true);
  slot.Find<Label>("Destination")->text = Format(
      "<color=#97A5AB>Destination:</color> <color=#B99772>{}</color>", contract.DestinationStation);
  slot.Find<Label>("Reward")->text = RewardText(contract);
  slot.Find<Label>("Cargo")->color = gamemanager::HexToColor("97A5AB");
  slot.Find<Label>("CargoText")->text = CargoText(contract);
  // Without an avatar the slot keeps the picture that it has.
  if (contract.contractAvatar) slot.Find<Image>("Client")->picture = contract.contractAvatar;
}

/// A label on a closed screen is passed over: opening its screen writes it.
void ShowValue(Label* label, double value) {
  if (label && label->Owner().ActiveInScene()) label->text = gamemanager::FormatNumber(value);
}

}  // namespace

void UIManager::onShowCompany() {
  // Set before the pages are shown, because UpdateCompanyValue skips most company figures in any
  // other state.
  CurrentState = State::Company;
  gamemanager::officeIndex = 0;
  ShowOffice(0);
  // Cleared before the contracts are refreshed and read again after it, so the details panel opens
  // only if the refresh has selected one.
  gamemanager::SelectedContract = nullptr;
  gamemanager::UpdateContractsUI();
  OnContractModified.Raise();
  Contracts_SC_DetailsPanel->SetActive(gamemanager::SelectedContract != nullptr);
  LoadContractsUI();
  // Has to be active before ShowCompanyView runs, since ShowValue passes over labels that are not
  // active in the scene.
  CompanyPanel->SetActive(true);
  ShowPoolProducts();
  gamemanager::CheckCompanyValue();
  ShowCompanyView(*Company_ContractViewPanel);
  DisableAcceptedContractElements();
  // The last page shown is the one the player starts on; this call hides the contract page opened
  // above.
  ShowCompanyView(*Company_ValuesViewPanel);
}

void UIManager::ShowCompanyView(Object& GoToShow) {
  currentView = GoToShow.name;
  if (currentView == "RanksView") gamemanager::onlineServicesScriptObj->LoadLeaderBoardsPlayer();
  const std::pair<Object*, Label*> tabs[] = {
      {Company_RankViewPanel, Company_RanksBtnText},
      {Company_ValuesViewPanel, Company_ValuesViewBtnText},
      {Company_SharesViewPanel, Company_SharesViewBtnText},
      {Company_ContractViewPanel, Company_ContractViewBtnText}};
  bool known = false;
  for (const auto& [page, label] : tabs) {
    // Pages are told apart by object name, so the four names must differ, or two pages would show
    // together.
    const bool chosen = page->name == currentView;
    page->SetActive(chosen);
    MarkTab(*label, chosen);
    known |= chosen;
  }
  // An object that is none of the four pages leaves every tab unmarked, and the contract page
  // stands in for it.
  if (!known) Company_ContractViewPanel->SetActive(true);
  // Comes after the switch, as the labels of a page are written only once it is active.
  UpdateCompanyValue();
}

void UIManager::UpdateCompanyValue() {
  ShowValue(ManagersPanel_StaffValueText, gamemanager::StaffValue);
  ShowValue(StoreUpgrades_TrainValueText, gamemanager::TrainValue);
  // The two values above are offered to their labels in any state; those below belong to this
  // screen alone.
  if (CurrentState != State::Company) return;
  ShowValue(Company_CompanyValueText, gamemanager::CompanyValue);
  ShowValue(Company_TrainValueText, gamemanager::TrainValue);
  ShowValue(Company_StaffValueText, gamemanager::StaffValue);
  ShowValue(Company_OfficesValueText, gamemanager::OfficesValue);
  ShowValue(Company_FactoryValueText, gamemanager::FactoryValue);
  ShowValue(Company_FactoriesValueText, gamemanager::FactoriesValue);
  ShowValue(Company_StationsValueText, gamemanager::StationsValue);
  ShowValue(Company_ShareHoldersValueText, gamemanager::ShareholdersValue);
  // Written whichever tab is open, without the test that ShowValue makes.
  Company_TotalDistanceValueText->text =
      "$" + gamemanager::FormatNumberForCrafts(gamemanager::TotalDistanceValue);
}

void UIManager::ShowOffice(int index) {
  // at() throws for an index outside the list, and onShowCompany asks for 0, so there must be at
  // least one office.
  const Office& office = gamemanager::officeList.at(index);
  const bool bought = office.OfficeBought;
  const char* state = bought ? "Unlocked" : "Locked";
  OfficeImage->Load(Format("Images/OfficeImages/{}_{}", office.OfficeName, state));
  OfficeLockedImage->Load(Format("Images/OfficeImages/Office_{}", state));
  OfficeNameText->text = office.OfficeName;
  OfficeCountText->text = Format("Bought  \nOffices: {}", gamemanager::BoughtOfficesCount);
  OfficeBoughtText->text = bought ? "Bought" : "Buy Office";
  OfficeCostText->SetEnabled(!bought);
  BuyOfficeBtn->SetActive(!bought);

  // The price depends on how many offices are owned, not on which one is shown: with two bought,
  // the entry for 2 is the price of any office still locked.
  const auto price = gamemanager::officeCostList.find(gamemanager::BoughtOfficesCount);
  const bool forSale = price != gamemanager::officeCostList.end();
  if (forSale) OfficeCostText->text = gamemanager::FormatNumberWithoutDecimals(price->second);
  // When the list has no entry for that count, forSale keeps the end iterator from being read, the
  // cost text stays as it was and a press sounds the horn.
  ChooseBuySound(*BuyOfficeBtn, forSale && gamemanager::CanBuy(price->second));
}

void UIManager::ShowStationOffice() {
  onClickCompany();
  const std::string& city = gamemanager::Calculations->CurrentStation;
  // Follows the opening of the screen, because onShowCompany goes back to office 0.
  ShowOffice(GetOfficeIndex(city));
  Log::Info("Showing the office of {}", city);
}

// More than a lookup: it also moves officeIndex to the result. A station without an office of that
// name gives 0, the first office.
int UIManager::GetOfficeIndex(const std::string& stationName) {
  const auto& offices = gamemanager::officeList;
  const auto found = std::ranges::find(offices, stationName, &Office::OfficeName);
  return gamemanager::officeIndex =
             found == offices.end() ? 0 : static_cast<int>(found - offices.begin());
}

// Empties all the slots before filling them again, so that a slot whose contract has gone does not
// keep its old text on show.
void UIManager::DisableAcceptedContractElements() {
  for (int i = 0; i < Contracts::kMostAccepted; ++i) {
    ShowSlotParts(*Company_ContractViewPanel->Find(Format("Contract_{}", i)), false);
  }
  EnableAcceptedContractElements();
}

void UIManager::EnableAcceptedContractElements() {
  int index = 0;
  for (const Ref<Contracts>& contract : gamemanager::AcceptedContractList) {
    // The number also rises for a cancelled contract, so with the second of three cancelled,
    // Contract_1 stays empty and the third still goes to Contract_2. A contract without a slot
    // object is passed over.
    const Ref<Object> slot = Company_ContractViewPanel->Find(Format("Contract_{}", index++));
    if (slot && !contract->IsCancelledOrAborted) FillSlot(*slot, *contract);
  }
}

void UIManager::ShowOfficeMoneyReminder() {
  // Switched off first, so that a note still on show is activated anew.
  OfficeMoneyReminder->SetActive(false);
  OfficeMoneyReminder->SetActive(true);
  CallAfter("CloseOfficeMoneyReminder", kNoteSeconds, [this] { CloseOfficeMoneyReminder(); });
}

void UIManager::CloseOfficeMoneyReminder() { OfficeMoneyReminder->SetActive(false); }

void UIManager::ShowEnergyReminder() {
  EnergyReminder->SetActive(true);
  CallAfter("CloseEnergyReminder", kNoteSeconds, [this] { CloseEnergyReminder(); });
}

void UIManager::CloseEnergyReminder() {
  // Drops the timed close that is still waiting. Otherwise a note closed after 2 seconds and shown
  // again at 4 would vanish at 5.
  Cancel("CloseEnergyReminder");
  EnergyReminder->SetActive(false);
}

void UIManager::ReminderOfficeBtnClicked() {
  ReminderManager::instance->CloseReminderInstantly();
  // Raises the company button's own event, so the reminder leads wherever that button's pointer-up
  // handlers lead.
  companySwitchButton->Get<Button>()->onPointerUp.Raise();
}

}  // namespace rv
