/*
 * Keeps a contract's card in step with its contract: UpdateContractsUI redraws buttons, panels,
 * pictures, destination and completion signals from the contract's present state, and can be
 * called again after a change. The letter is the one part that takes time. It runs as a named
 * routine, which isStorySet keeps from starting again and which is cancelled when the card is
 * disabled. Product and reward lines are separate views that redraw on
 * UIManager::OnContractModified while they are enabled.
 */
#include "journey/UIContracts.h"

#include "core/gamemanager.h"
#include "journey/CalculationScript.h"
#include "journey/Contracts.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/sound/Audio.h"
#include "platform/time/Time.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/UIManager.h"

namespace rv {
namespace {

// Starting, cancelling and asking after the letter all use this one name; under another name
// OnDisabled would not find the routine to stop.
constexpr const char* kLetterRoutine = "SetContractMessage";
// A letter of 150 characters takes about 3.3 seconds, after the half second that precedes it.
constexpr double kSecondsPerCharacter = 0.022;

/// A card for the train's own city has an empty trip time, and shows its brackets all the same.
std::string DestinationLine(const Contracts& contract) {
  return Format("{} ({})", contract.DestinationStation, TripTimeText(contract));
}

}  // namespace

// The size is part of the type: with fewer than ten letters the last entries would be null
// pointers, and an eleventh would not compile.
const std::array<const char*, 10> UIContracts::contractStory = {
    "Recently our client numbers increased dramaticly. We urgently need to buy more resources to "
    "support our production. Here are the details if anyone interested;",
    "Would you be interested in bringing us these goods? We lost more than half of our supplies in "
    "yesterday's storm. As always, our payment will be generous.",
    "We decided to expand our business. To make it happen, we have to buy large quantities of "
    "these supplies. Please consider our offer.",
    "For some reason these goods are in extreme demand this month. Can you help us to provide some "
    "of them? Evaluate the offer if you are available.",
    "Want to see a generous proposal? Here, bring us these goods. Make good profit. Simple as "
    "that. But, don't ask any questions. Just know that you will be payed well.",
    "We found out that filthy rats in our warehouse had ruined almost all of our stocks. We need a "
    "quick resupply. If you aggree on our terms, deliver these supplies",
    "Hey, how is business going? Luckily we are having a productive month. Also we want our stocks "
    "to be sufficient for the upcoming months. Here is our offer... ",
    "We just need these goods. Nothing special, acquire the supplies if you don't have already and "
    "deliver to the city where our headquaretrs is. Deal?",
    "Ok, I'm back in business. Have nothing to lose now. With my last savings, I will setup a "
    "trade route. I have every detail planned. Just provide me these goodies.",
    "I am proud to announce that we are establishing a new factory. Our company is ready to pay "
    "more than market prices for the resources, for a limited of time.",
};

std::string TripTimeText(const Contracts& contract) {
  CalculationScript& journey = *gamemanager::Calculations;
  if (journey.CurrentStation == contract.DestinationStation) return "";
  return gamemanager::TrimFractions(journey.ShowSelectedStationTime(contract), 4);
}

void UIContracts::OnCreated() { Contract = Owner().Get<Contracts>(); }

// A letter that is put away is not heard being typed any longer, and is whole when next seen.
void UIContracts::OnDisabled() {
  if (!IsPending(kLetterRoutine)) return;
  // isStorySet stays true after the cancel, so the letter will not be started again and its full
  // text has to be put in here.
  Cancel(kLetterRoutine);
  contractStoryText->text = Contract->contractStory;
}

void UIContracts::UpdateContractsUI() {
  ShowParts();
  const bool accepted = Contract->ContractAccepted;
  BackgroundImage->picture = accepted ? AcceptedContractSprite : AvailableContractSprite;
  ContractDetailsDestinationText->text = DestinationLine(*Contract);
  const bool complete = CheckContractCompleteness();
  // One result drives both the picture and the sound, so they cannot disagree.
  ContractsFinishBtnSignalImage->SetEnabled(complete);
  contractCompleteEventFx->Get<EventSound>()->SetEnabled(complete);
  CancelContractBtnText->text = accepted ? "Abort" : "Decline";
  // On other screens the letter is not started and isStorySet stays as it is, so a later refresh
  // on this screen can still start it.
  if (UIManager::CurrentState == UIManager::State::Contracts) {
    SetContractStory(Contract->contractStory);
    if (Contract->contractAvatar) contractAvatar->picture = Contract->contractAvatar;
  }
  EnableDisableCross();
}

void UIContracts::ShowParts() {
  const bool open = !Contract->IsCancelledOrAborted;
  StartContractBtn->SetActive(Contract->IsOffered());
  FinishContractBtn->SetActive(open && Contract->ContractAccepted);
  for (Object* part : {CancelContractBtn, RewardsPanel, ProductsPanel, TierStarsPanel, Details}) {
    part->SetActive(open);
  }
  WaitingObject->SetActive(!open);
  selectionMark->SetActive(open && gamemanager::SelectedContract == Contract);
}

bool UIContracts::CheckContractCompleteness() const {
  // An empty list would pass the loop below without a single check, so it is turned down here.
  if (!Contract->ContractAccepted || Contract->ProductList().empty()) return false;
  const CalculationScript& journey = *gamemanager::Calculations;
  const int id = Contract->ContractID;
  for (const auto& line : Contract->ProductList()) {
    Log::Debug(
        "got in product validation for id:{} -- Material quantity: {} -- pool quantity: {} -- ", id,
        line->MaterialQuantity, line->Stock());
    // The first line that is short settles the answer; lines after it are neither checked nor
    // logged.
    if (line->InStock()) continue;
    Log::Debug("Can complete has been set to: {} ID= {} from crafts", journey.CurrentStation, id);
    return false;
  }
  Log::Debug("Can complete has been set to: {} ID= {} from station", journey.CurrentStation, id);
  // Full stock is not enough: the train must also be able to depart and be standing at the
  // contract's own destination.
  return journey.CanDepart() && journey.CurrentStation == Contract->DestinationStation;
}

void UIContracts::SetContractStory(const std::string& storyText) {
  // UpdateContractsUI comes here on every refresh of the contracts screen; without this check each
  // one would begin the letter again.
  if (isStorySet) return;
  // Drops a routine still waiting under this name, so that two of them never add characters to the
  // same label.
  Cancel(kLetterRoutine);
  StartRoutine(kLetterRoutine, SetContractMessage(storyText));
}

// Typing needs an offer at the front of the available list, which need not be this card's
// contract. The empty test comes first because front() on an empty list is undefined.
bool UIContracts::TypesLetter() const {
  const auto& listed = gamemanager::AvailableContractsList;
  return !listed.empty() && listed.front()->IsOffered() && !Contract->IsCancelledOrAborted &&
         !isStoryWritten && Time::SinceSceneStart() > 2;
}

// The message is taken by value because the routine outlives the call; a reference could dangle
// after the first wait.
Routine UIContracts::SetContractMessage(std::string message) {
  // Set before the first wait, so refreshes during that half second are already turned away.
  isStorySet = true;
  co_await Seconds(0.5);
  // Asked after the wait, so a contract cancelled in the meantime gets its text at once, without
  // typing or sound.
  if (!TypesLetter()) {
    contractStoryText->text = message;
    co_return;
  }
  contractStoryText->text.clear();
  for (const char character : message) {
    co_await Seconds(kSecondsPerCharacter);
    contractStoryText->text += character;
    Audio::Play("ShowReceivePresentNoLoop", 1, 1.03f);
  }
  // Reached only after the last character; a letter that was cancelled or shown whole leaves this
  // false.
  isStoryWritten = true;
}

void UIContracts::EnableDisableCross() {
  std::size_t shown = 0;
  for (const auto& line : Contract->ProductList()) {
    if (!line->ContractProductUI) continue;
    line->Owner().MoveToFirst();
    ++shown;
  }
  // Crosses fill the places from the end: with two lines shown and four crosses, the crosses at 0
  // and 1 are hidden and those at 2 and 3 appear. Lines without a view are not counted.
  for (std::size_t i = 0; i < CrossSigns.size(); ++i) CrossSigns[i]->SetActive(i >= shown);
}

void ContractProductUI::OnCreated() { ContractProduct = Owner().Get<rv::ContractProduct>(); }

// Subscribed only while enabled; OnDisabled removes the entry by the same pointer, so a hidden
// view is not redrawn.
void ContractProductUI::OnEnabled() {
  UIManager::OnContractModified.Add(this, &ContractProductUI::UpdateProductsUI);
}

void ContractProductUI::OnDisabled() { UIManager::OnContractModified.Remove(this); }

void ContractProductUI::UpdateProductsUI() {
  MaterialNameText->text = ContractProduct->MaterialName;
  MaterialQuantityText->text =
      gamemanager::FormatNumberForCrafts(ContractProduct->MaterialQuantity);
  // The material name doubles as the picture's file name, so a material called "Coal" loads
  // "Trade_Images/Coal". Renaming a material means renaming its picture too.
  MaterialIconImage->Load("Trade_Images/" + ContractProduct->MaterialName);
}

void ContractReward::OnCreated() {
  EnergyRewardText = Owner().Find<Label>("MoneyReward");
  MoneyRewardText = Owner().Find<Label>("EnergyReward");
}

void ContractReward::OnEnabled() {
  UIManager::OnContractModified.Add(this, &ContractReward::UpdateRewardUI);
}

void ContractReward::OnDisabled() { UIManager::OnContractModified.Remove(this); }

void ContractReward::UpdateRewardUI() {
  // If either label was not found, neither is written.
  if (!EnergyRewardText || !MoneyRewardText) return;
  EnergyRewardText->text = Format("<color=#68b1b4>{}</color>", FormatGeneral(EnergyReward));
  MoneyRewardText->text =
      Format("<color=#77be97>{}</color>", gamemanager::FormatNumberForContractReward(MoneyReward));
}

}  // namespace rv
