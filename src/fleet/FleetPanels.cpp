// The interface controller's share of the fleet screen, and the staff card.
#include "core/gamemanager.h"
#include "fleet/Character.h"
#include "fleet/FleetEnergy.h"
#include "fleet/FleetManager.h"
#include "fleet/FleetManagerUI.h"
#include "fleet/FleetTrain.h"
#include "fleet/InventoryManager.h"
#include "fleet/InventoryManagerUI.h"
#include "fleet/RewardChest.h"
#include "fleet/RewardItemUI.h"
#include "fleet/UIFleetTrain.h"
#include "platform/base/Log.h"
#include "platform/motion/Animator.h"
#include "platform/sound/Audio.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/UIManager.h"

namespace rv {
namespace {

constexpr double kSecondsBetweenPieces = 0.1;
/// The chest rattles for this long before its lid flies open.
constexpr double kSecondsBeforeCards = 0.5;
constexpr int kHighestTier = 4;
// In the order of CharacterRankLevel, since ShowCharacterOnButtonClick uses the rank as an index.
constexpr std::array kRankTitles{"Fleet Director", "Staff Director", "CEO"};

void DrawOdds(UIManager& ui, const FleetTrain& train, int chestCount) {
  const bool golden = train.CurrentTicketType == TicketType::golden;
  const auto& weights = FleetManager::WeightsFor(train.CurrentTicketType, chestCount);
  // Golden tickets start one tier higher. Golden weights of 30, 60 and 5 read as Tier 2 %30, Tier
  // 3 %60 and Tier 4 %5(1+).
  for (std::size_t i = 0; i < weights.size(); ++i) {
    ui.ChestTiersText[i]->text = Format("Tier {}", i + (golden ? 2 : 1));
    ui.FleetPanelChestRewardProbabilitiesText[i]->text =
        Format("%{}{}", weights[i], golden && weights[i] == 5 ? "(1+)" : "");
  }
}

// Refreshes the texts, colours and three validation flags of the buy panel from the present
// stocks. It can be repeated whenever those change, as nothing is spent here.
void DrawRequirements(UIManager& ui, const FleetTrain& train) {
  // Starts as true and is narrowed by each row, so a single good in short supply turns it false
  // for the whole train.
  ui.FleetTrainCraftsValidated = true;
  for (const Ref<Object>& row : ui.FleetTrainRequiredMaterialQuantityText) {
    row->Find<Label>("Quantity")->text =
        gamemanager::FormatNumberForCrafts(train.RequirementCrafts);
    // This call only colours the row and returns nothing, so the result for the flag has to be
    // asked for separately below.
    FleetManager::ValidateCraftRequiredObject(*row, train.RequirementCrafts);
    ui.FleetTrainCraftsValidated &=
        FleetManager::ValidateCraftForFleetTrain(row->name, train.RequirementCrafts);
  }
  Object& energy = *ui.FleetTrainRequiredEnergyQuantityText;
  energy.Get<Label>()->text = gamemanager::FormatNumberWithoutCurrency(train.RequirementEnergy);
  ui.FleetTrainEnergyValidated =
      FleetManager::ValidateEnergyRequiredObject(energy, train.RequirementEnergy);
  Object& cash = *ui.FleetTrainRequiredCashQuantityText;
  cash.Get<Label>()->text = gamemanager::FormatNumber(train.RequirementCash);
  ui.FleetTrainCashValidated =
      FleetManager::ValidateCashRequiredObject(cash, train.RequirementCash);
  Log::Debug("Fleet train requirements: goods {}, energy {}, cash {}", ui.FleetTrainCraftsValidated,
             ui.FleetTrainEnergyValidated, ui.FleetTrainCashValidated);
  // The button appears only when goods, energy and cash all suffice; one shortage hides it.
  ui.TrainPanelBuyBtn->SetActive(ui.FleetTrainCraftsValidated && ui.FleetTrainEnergyValidated &&
                                 ui.FleetTrainCashValidated);
}

/// Shows the card table of that tier alone, and returns it.
Ref<Object> ChooseCardTable(Object& panel, int tier) {
  for (int other = 1; other <= kHighestTier; ++other) {
    panel.Find(Format("ChestLevel_{}", other))->SetActive(other == tier);
  }
  return panel.Find(Format("ChestLevel_{}", tier));
}

// Does not check the index: ShowCharacter tests the range first, and ShowCharacterOnButtonClick
// passes one from its own loop.
void DrawStaffCard(UIManager& ui, std::size_t index) {
  const auto& character = gamemanager::characterList[index];
  // The arrows go on from whoever is shown.
  gamemanager::characterIndex = static_cast<int>(index);
  Character::selectedCharacter = character;
  // The pictures are named by the enum's name, as in "Images/CharacterImages/CEO", not by the
  // title shown to the player.
  ui.CharacterFaceImage->Load("Images/CharacterImages/" + NameOf(character->characterRank));
  InventoryManagerUI& inventory = *InventoryManager::inventoryManagerUIObj;
  const auto& selected = InventoryManager::selectedInventoryStockItem;
  // A selection survives a change of character only while its item still lies in the inventory.
  if (!selected || selected->itemLocation != RewardItemLocation::inventory) {
    inventory.ClearSelection();
  }
  inventory.UpdateEquippedItemUI();
  inventory.UpdateEquippedAccessoriesUI();
  inventory.UpdateStatsUITexts();
}

}  // namespace

void UIManager::onShowFleetPanel() {
  // Must come before UpdateFleetTrainRequirements at the end, which does nothing in any other
  // state.
  CurrentState = State::Fleet;
  FleetPanel->Get<Canvas>()->SetEnabled(true);
  FleetManager::fleetManagerUIObject->InitializeProgressBar();
  FleetManager::fleetManagerUIObject->UpdateBonusTextsUI();
  UpdateTicketRefreshTime();
  for (const Ref<FleetTrain>& train : gamemanager::fleetTrainsList) train->UpdateTrainUI();
  UpdateFleetTrainRequirements();
}

void UIManager::LoadFleetTrainUI() {
  for (const Ref<FleetTrain>& train : gamemanager::fleetTrainsList) {
    train->Owner().SetParent(FleetTrainViewPanel);
  }
}

void UIManager::UpdateTicketRefreshTime() {
  const int golden = FleetManager::ticketsPool["golden"];
  const int normal = FleetManager::ticketsPool["normal"];
  GoldenTicketQuantityText->text = std::to_string(golden);
  NormalTicketQuantityText->text = std::to_string(normal);
  // One ticket of either type is enough to keep the panel away.
  FleetManager::fleetManagerUIObject->EnableDisableNoTicketsPanel(golden <= 0 && normal <= 0);
}

void UIManager::UpdateFleetPanelUI(const FleetTrain& train, const Picture* rewards,
                                   int rewardsCount) {
  if (!train.IsBeingPrepared()) {
    // Every train draws this panel, so one that is idle must not take it from another.
    if (std::ranges::none_of(gamemanager::fleetTrainsList,
                             [](const auto& other) { return other->IsBeingPrepared(); })) {
      onCloseFleetTrainPossibleRewardsPanel();
    }
    return;
  }
  FleetTrainPossibleRewardsPanel->SetActive(true);
  FleetTrainPossibleRewardsImage->picture = rewards;
  FleetTrainChestRewardCountText->text = std::to_string(rewardsCount);
  DrawOdds(*this, train, rewardsCount);
}

void UIManager::onCloseFleetTrainPossibleRewardsPanel() {
  FleetTrainPossibleRewardsPanel->SetActive(false);
}

void UIManager::UpdateFleetPanelRewardsUI(FleetTrain& train) {
  // A reveal still running for another train would go on switching on that train's chests among
  // these.
  Cancel("ResetFleetChestRewards");
  StartRoutine("ResetFleetChestRewards", ResetFleetChestRewards(&train));
  FleetPanelChestRewardsPanel->SetActive(train.rewardIsReady);
}

Routine UIManager::ResetFleetChestRewards(Ref<FleetTrain> train) {
  for (const Ref<Image>& picture : ChestRewardsPanelImages) {
    picture->Owner().GetInParents<RewardChest>()->SetActive(false);
  }
  // The routine sleeps between chests, so it walks a copy that a change to the train's list cannot
  // disturb.
  const auto chests = train->RewardChestList;
  for (const Ref<RewardChest>& chest : chests) {
    co_await Seconds(kSecondsBetweenPieces);
    // Checked after the wait, so an empty reference is passed over.
    if (chest) chest->SetActive(true);
  }
}

void UIManager::onCloseFleetPanelRewardsUI() { FleetPanelChestRewardsPanel->SetActive(false); }

// Visits the whole fleet, not just the given train, so that the button name goes to the train with
// the matching TrainID and the others are updated in the same pass.
void UIManager::UpdateFleetTrainBtnColor(const FleetTrain& train, std::string_view buttonName) {
  for (const Ref<FleetTrain>& other : gamemanager::fleetTrainsList) {
    other->FleetTrainUI->HighlightTimerButton(other->TrainID == train.TrainID ? buttonName : "");
  }
}

void UIManager::ResetInActiveFleetTimers() {
  for (const Ref<FleetTrain>& train : gamemanager::fleetTrainsList) {
    // A train that is not at home keeps its progress.
    if (train->IsAtHome()) train->ResetRewardProgress();
  }
}

void UIManager::onShowChestCards() { FleetChestCardsPanel->SetActive(true); }

// Opens the panel on the table of the chest's tier, then deals out the cards one at a time. It
// waits several times, so onCloseChestCards may come in the middle and has to cancel it.
Routine UIManager::onShowChestCards(Ref<RewardChest> chest) {
  const Ref<Object> table = ChooseCardTable(*FleetChestCardsPanel, chest->chestTier);
  onShowChestCards();
  Audio::Play("chest");
  co_await Seconds(kSecondsBeforeCards);
  // A copy, for the same reason as with the chests: the list may change during the waits.
  const auto cards = chest->rewardsList;
  for (const auto& card : cards) {
    if (card->itemCollected) continue;
    Object& object = card->rewardItemUI->Owner();
    // The card object's name picks its holder in the table. A card whose name has no holder there
    // is skipped without a pause.
    const Ref<Object> holder = table->Find(object.name);
    if (!holder) continue;
    // The card moves to its holder while waiting to be switched on, so it appears in its place.
    object.SetParent(holder);
    co_await Seconds(kSecondsBetweenPieces);
    object.SetActive(true);
    card->rewardItemUI->UpdateUI();
    Audio::Play("card", 0.6f);
  }
}

void UIManager::onCloseChestCards() {
  // Reading the selection also clears it, so a second close finds no chest and merely hides the
  // panel.
  if (const Ref<RewardChest> chest = std::exchange(FleetManager::SelectedRewardChest, nullptr)) {
    // Comes before the cards are put away; otherwise a reveal still under way would attach and
    // show further cards afterwards.
    chest->Cancel("onShowChestCards");
    for (const auto& card : chest->rewardsList) {
      card->rewardItemUI->SetActive(false);
      // Detaching the cards frees the holders for the next chest of the same tier.
      card->rewardItemUI->Owner().SetParent(nullptr);
    }
  }
  FleetChestCardsPanel->SetActive(false);
}

void UIManager::OpenFleetTrainBuyOption(FleetTrain& train) {
  FleetManager::SelectedFleetTrainToBuy = &train;
  if (!train.trainLocked) return;
  FleetTrainBuyPanel->SetActive(true);
  FleetTrainBuyPanel->Find<Image>("TrainOnOffer")
      ->Load("Images/FleetPanel/" + train.TrainSpriteName);
  Event& onBuy = TrainPanelBuyBtn->Get<Button>()->onClick;
  // All trains share this button. Without the clearing, one click would also call BuyTrain on
  // trains offered earlier.
  onBuy.Clear();
  onBuy.Add(&train, &FleetTrain::BuyTrain);
  DrawRequirements(*this, train);
}

void UIManager::UpdateFleetTrainRequirements() {
  const Ref<FleetTrain> train = FleetManager::SelectedFleetTrainToBuy;
  // Callers need no check of their own: with no train selected, or on another screen, nothing is
  // drawn.
  if (train && CurrentState == State::Fleet) DrawRequirements(*this, *train);
}

void UIManager::CloseFleetTrainBuyOption() {
  // Ends the redrawing by UpdateFleetTrainRequirements, which goes by this selection.
  FleetManager::SelectedFleetTrainToBuy = nullptr;
  FleetTrainBuyPanel->SetActive(false);
}

void UIManager::ADDTickets(std::string_view ticketType, int amount) {
  // Capitals do not matter, so "Golden" works, but a name that is no ticket type makes value()
  // throw.
  FleetManager::AddTicket(ParseTicketType(ToLower(ticketType)).value(), amount);
}

void UIManager::AddTicketsWithEnergy(int energy) {
  constexpr int kNormalPrice = 10;
  constexpr int kGoldenPrice = 150;
  // The amount itself says which ticket is wanted, so any figure other than the two prices is
  // ignored before energy is taken.
  if (energy != kNormalPrice && energy != kGoldenPrice) return;
  // Payment comes first; when it is refused the player has already been told, and no ticket is
  // added.
  if (!PayFleetEnergy(static_cast<float>(energy))) return;
  if (energy == kGoldenPrice) ADDTickets("golden");
  ADDTickets("normal");
  Audio::Play("Sold");
}

void UIManager::ShowCharacter(int index) {
  // An index off either end leaves the card as it is.
  if (index < 0 || index >= std::ssize(gamemanager::characterList)) return;
  if (index < std::ssize(kRankTitles)) CharacterRankText->text = kRankTitles[index];
  DrawStaffCard(*this, index);
}

void UIManager::ShowCharacterOnButtonClick(std::string_view rankName) {
  for (std::size_t i = 0; i < gamemanager::characterList.size(); ++i) {
    const CharacterRankLevel rank = gamemanager::characterList[i]->characterRank;
    // Compares with the enum's exact name, such as "StaffDirector", not the title. No match
    // changes nothing; if two members share a rank, the later one stays on the card.
    if (NameOf(rank) != rankName) continue;
    CharacterRankText->text =
        rank == CharacterRankLevel::CEO ? "Ceo" : kRankTitles[static_cast<std::size_t>(rank)];
    DrawStaffCard(*this, i);
  }
}

}  // namespace rv
