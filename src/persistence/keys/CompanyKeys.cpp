// The preference keys of the tutorial, the gifts, offices, stations, contracts and the CEO.

#include "core/gamemanager.h"
#include "fleet/CEOManager.h"
#include "fleet/CEOManagerUI.h"
#include "journey/Contracts.h"
#include "persistence/LoadPlayerDataPrefs.h"
#include "persistence/SaveGameData.h"
#include "persistence/keys/Entries.h"
#include "platform/base/Log.h"
#include "platform/widgets/Image.h"
#include "services/DailyRewards.h"

namespace rv {
namespace {

// While CloseStocksPanel is the current phase, the index before it is saved, 6 instead of 7 for
// example, and the message index is left as last stored. A reload therefore starts from the phase
// before.
void TutorialIndexes(Entries entries, TutorialManager& tutorial) {
  const std::string phaseKey = "Tutorials_TutorialPhaseIndex";
  if (!entries.Reading() && tutorial.IsInPhase(TutorialPhase::CloseStocksPanel)) {
    return entries.WriteOnly(phaseKey, tutorial.TutorialPhaseIndex - 1);
  }
  tutorial.TutorialMessageIndex =
      entries.Count("Tutorials_TutorialMessageIndex", tutorial.TutorialMessageIndex, 1000);
  // The largest index allowed is that of the last phase. The snapshot check is wider here, as it
  // lets the index stand past the end once the tutorial is over.
  tutorial.TutorialPhaseIndex = entries.Count(phaseKey, tutorial.TutorialPhaseIndex,
                                              TutorialManager::TutorialPhases.size() - 1);
}

// Like the other functions of this kind, it is run for saving and for loading alike; Reading tells
// the direction.
void Tutorial(Entries entries) {
  TutorialManager& tutorial = *gamemanager::tutorialManagerObj;
  entries.ValueOr("Tutorials_CurrentTutorialPosition", tutorial.CurrentTutorialPosition,
                  TutorialPosition::Top);
  // When saving, the indexes matter only while the tutorial runs. When loading they are read in
  // any case, because TutorialHasEnded is read after them and does not yet hold the saved value.
  if (entries.Reading() || !tutorial.TutorialHasEnded) TutorialIndexes(entries, tutorial);
  entries.Value("Tutorials_TutorialHasEnded", tutorial.TutorialHasEnded);
  entries.Value("Tutorials_PhaseHasEnded", tutorial.PhaseHasEnded);
}

/// Reading appends to the list.
void Days(Entries entries, const std::string& kind, std::vector<int>& days) {
  // The kind starts each key, which keeps the two lists apart: "Available_DailyRewards_Count_"
  // beside "Claimed_DailyRewards_Count_", then "Available_Reward_Day_0" and so on.
  const int count = entries.Count(kind + "_DailyRewards_Count_", days.size(), DailyRewards::kDays);
  for (int i = 0; i < count; ++i) {
    // Reading adds an element first and lets the entry fill it in place; writing takes the element
    // that is there.
    entries.Value(Format("{}_Reward_Day_{}", kind, i),
                  entries.Reading() ? days.emplace_back() : days[i]);
  }
}

// Binds the kind and the list, because Entries::Write and Entries::Read take a function of the
// entries alone.
void AvailableDays(Entries entries) {
  Days(entries, "Available", gamemanager::DailyRewardsObj->availableRewardList);
}

void ClaimedDays(Entries entries) {
  Days(entries, "Claimed", gamemanager::DailyRewardsObj->claimedRewardList);
}

// One gift, under keys that share the prefix. The suffixes are part of the stored format, so
// "_MateriaName" has to keep its spelling or values already stored under it are not found.
void GiftKeys(Entries entries, const std::string& prefix, Reward& gift) {
  entries.Value(prefix + "_Name", gift.unit);
  entries.Value(prefix + "_Quantity", gift.reward);
  // The amount loses its fraction on loading, so a stored 12.7 becomes 12; the stored value is
  // left as it is.
  if (entries.Reading()) gift.reward = std::trunc(gift.reward);
  entries.Value(prefix + "_Type", gift.R_type);
  entries.Value(prefix + "_MateriaName", gift.materialName);
  entries.Value(prefix + "_SpriteName", gift.spriteName);
  Log::Error("{} a TimedReward - unit:{} - reward:{} - rtype:{} - materialName:{} - spriteName:{}",
             entries.Reading() ? "Loaded" : "Saved", gift.unit, gift.reward,
             RewardKindName(gift.R_type), gift.materialName, gift.spriteName);
}

// Gifts are matched by their position in the list, with keys such as "TimedRewards:_0_Name".
// Loading overwrites the gifts that exist and creates none, so the list must be filled beforehand
// and keep its order.
void Gifts(Entries entries) {
  const std::string marker = "TimedRewards_Available:_";
  if (!entries.Has(marker)) return;
  entries.WriteOnly(marker, true);
  for (int i = 0; Reward & gift : gamemanager::TimedRewardsObj->rewards) {
    GiftKeys(entries, Format("TimedRewards:_{}", i++), gift);
  }
  if (entries.Reading()) Log::Error("TimedRewards Loaded");
}

// The name of the office is part of the key, so the order of the list is free, but a renamed
// office no longer finds its entry.
void Offices(Entries entries) {
  for (Office& office : gamemanager::officeList) {
    entries.Value("OfficeBought_" + office.OfficeName, office.OfficeBought);
  }
}

// Keyed by name like the offices, though through IfPresent instead of Value.
void Stations(Entries entries) {
  for (Station& station : gamemanager::stationList) {
    entries.IfPresent("StationBought_" + station.StationName, station.StationBought);
  }
}

/// The values under the keys; while writing, those of the line at `index`.
SaveManagerContractReward RewardKeys(Entries entries, const Contracts& contract, int index,
                                     const std::string& prefix, const std::string& suffix) {
  // A plain record carries the values in both directions: it is filled from the contract before
  // writing, and by the entries when reading. While reading, the contract is not touched, so a
  // line at the index need not exist yet.
  SaveManagerContractReward line;
  if (!entries.Reading()) {
    line = {contract.RewardList[index]->MoneyReward, contract.RewardList[index]->EnergyReward};
  }
  entries.Value(prefix + "MoneyReward_" + suffix, line.MoneyReward);
  entries.Value(prefix + "EnergyReward_" + suffix, line.EnergyReward);
  return line;
}

/// The values under the keys; while writing, those of the line at `index`.
SaveManagerContractProduct ProductKeys(Entries entries, const Contracts& contract, int index,
                                       const std::string& prefix, const std::string& owner) {
  // Works like RewardKeys, but puts the line number into the key itself: prefix "A_", owner "2"
  // and index 0 give "A_MaterialName_2_0".
  SaveManagerContractProduct line;
  if (!entries.Reading()) {
    const ContractProduct& product = *contract.ProductList()[index];
    line = {product.MaterialName, product.MaterialQuantity};
  }
  // The name goes through Good and not through Value, since it has to be one of the goods.
  entries.Good(Format("{}MaterialName_{}_{}", prefix, owner, index), line.MaterialName);
  entries.Value(Format("{}MaterialQuantity_{}_{}", prefix, owner, index), line.MaterialQuantity);
  return line;
}

/// A line that the contract holds and its card does not show. Its object is hidden under the
/// card, so that it goes with the card.
template <class Line>
Line& UnseenLine(Contracts& contract) {
  // The line is a component and needs an object to live on; the inactive child provides one
  // without showing up.
  Object& holder = Object::Create("UnseenLine", &contract.Owner());
  holder.SetActive(false);
  return holder.Add<Line>();
}

/// Reading puts the reward lines in front of those that the contract has, and the product lines
/// after its own; none of them is shown on the card.
void AcceptedLines(Entries entries, Contracts& contract, int rewards, int products,
                   const std::string& owner) {
  // The key of a reward line has no line number, only the owner. That is enough because the caller
  // limits the count to 1; with more lines, all would share the same keys.
  for (int i = 0; i < rewards; ++i) {
    const SaveManagerContractReward line = RewardKeys(entries, contract, i, "", owner);
    if (!entries.Reading()) continue;
    ContractReward& reward = UnseenLine<ContractReward>(contract);
    reward.MoneyReward = line.MoneyReward;
    reward.EnergyReward = line.EnergyReward;
    // Inserting at position i keeps the saved order in front: a saved line r and an existing line
    // x give r, x.
    contract.RewardList.emplace(contract.RewardList.begin() + i, &reward);
  }
  for (int i = 0; i < products; ++i) {
    const SaveManagerContractProduct line = ProductKeys(entries, contract, i, "", owner);
    if (!entries.Reading()) continue;
    ContractProduct& product = UnseenLine<ContractProduct>(contract);
    product.MaterialName = line.MaterialName;
    product.MaterialQuantity = line.MaterialQuantity;
    // The list is changed as a copy and handed back whole through SetProductList, the way the
    // contract takes a new list.
    Contracts::Products lines = contract.ProductList();
    lines.emplace_back(&product);
    contract.SetProductList(std::move(lines));
  }
}

// Entries are found by the name of the contract's object, so two accepted contracts need different
// names to keep their values apart.
void AcceptedKeys(Entries entries, Contracts& contract) {
  const std::string& name = contract.Owner().name;
  // The ID has to be handled before the lines, because it is part of their keys, in the form
  // name_ID. Reading the lines first would look them up under the old ID.
  entries.IfPresent("ContractID_+" + name, contract.ContractID);
  entries.IfPresent("DestinationStation_+" + name, contract.DestinationStation);
  entries.IfPresent("ContractAccepted_+" + name, contract.ContractAccepted);
  // Without a stored reward count neither the rewards nor the products are handled, even if a
  // product count exists.
  if (!entries.Has("RewardCount_" + name)) return;
  const int rewards = entries.Count("RewardCount_" + name, contract.RewardList.size(), 1);
  const int products = entries.Count("ProductCount_" + name, contract.ProductList().size(),
                                     Contracts::kMostProducts);
  AcceptedLines(entries, contract, rewards, products, Format("{}_{}", name, contract.ContractID));
}

// Goes over the contracts already accepted and creates none, so when loading, the list has to be
// filled first. References that no longer lead to a contract are skipped.
void Accepted(Entries entries) {
  for (const Ref<Contracts>& contract : gamemanager::AcceptedContractList) {
    if (contract) AcceptedKeys(entries, *contract);
  }
}

/// Reading replaces the lines, with lines that the card shows.
void OfferLines(Entries entries, Contracts& contract, const std::string& place) {
  // Rewards and products each depend on their own count key. If one is absent, those lines of the
  // contract stay as they are.
  if (const std::string key = "A_RewardCount_" + place; entries.Has(key)) {
    const int count = entries.Count(key, contract.RewardList.size(), 1);
    // The old lines are cleared only once the count is known, and only while reading; when writing
    // they are the source of the values.
    if (entries.Reading()) contract.ClearRewards();
    for (int i = 0; i < count; ++i) {
      const auto line = RewardKeys(entries, contract, i, "A_", Format("{}_{}", place, i));
      if (entries.Reading()) contract.LoadNewContractReward(line.MoneyReward, line.EnergyReward);
    }
  }
  if (const std::string key = "A_ProductCount_" + place; entries.Has(key)) {
    const int count = entries.Count(key, contract.ProductList().size(), Contracts::kMostProducts);
    // The count goes under a second key as well, with "Products" in place of "Product"; reading
    // uses the first one.
    entries.WriteOnly("A_ProductsCount_" + place, count);
    if (entries.Reading()) contract.ClearProducts();
    for (int i = 0; i < count; ++i) {
      const auto line = ProductKeys(entries, contract, i, "A_", place);
      if (entries.Reading())
        contract.LoadNewContractProduct(line.MaterialName, line.MaterialQuantity);
    }
  }
}

// The place is the offer's position in the list, as text. It takes the role that the object name
// has for accepted contracts, and the "A_" prefix keeps the two sets of keys apart.
void OfferKeys(Entries entries, Contracts& contract, const std::string& place) {
  entries.IfPresent("A_ContractID_+" + place, contract.ContractID);
  entries.IfPresent("A_DestinationStation_+" + place, contract.DestinationStation);
  // This key is built from the contract ID and not from the place, so the ID must have been loaded
  // by now.
  entries.ValueOr(Format("ContractAccepted_+{}", contract.ContractID), contract.ContractAccepted,
                  false);
  entries.ValueOr("A_IsCancelledOrAborted" + place, contract.IsCancelledOrAborted, false);
  OfferLines(entries, contract, place);
  // The stars are drawn from this value afterwards, so it is brought into range first, with 4 as
  // the upper limit.
  contract.TierLevel = entries.Count("A_TierLevel_" + place, contract.TierLevel, 4);
  if (!entries.Reading()) return;
  contract.InstantiateTierLevelStars(contract.TierLevel);
  // Reading an accepted offer also passes it to the game's accepted contracts, which happens last,
  // when its ID, lines and tier are in place.
  if (contract.ContractAccepted) gamemanager::AddAcceptedContract(&contract);
}

// Loading fills the contracts that are in the list already, matched by position. The stored number
// of contracts is written but not used to size the list.
void Offers(Entries entries) {
  const std::string marker = "AvailableContractsCount_";
  if (!entries.Has(marker)) return;
  entries.WriteOnly(marker, static_cast<int>(gamemanager::AvailableContractsList.size()));
  for (int i = 0; const Ref<Contracts>& contract : gamemanager::AvailableContractsList) {
    OfferKeys(entries, *contract, std::to_string(i++));
  }
}

// Uses WriteOnly throughout and reads the manager through a const reference, so running it cannot
// change the CEO's state.
void Ceo(Entries entries) {
  const CEOManager& ceo = *CEOManager::Instance;
  entries.WriteOnly("CEOMeetingTimeRemaining", ceo.MeetingTimeRemaining());
  entries.WriteOnly("CEOBaseMeetingTime", ceo.BaseMeetingTime);
  entries.WriteOnly("CEONumOfClients", ceo.NumOfClients);
  entries.WriteOnly("CEO_MeetingHasStarted", ceo.MeetingHasStarted);
  entries.WriteOnly("CEO_MeetingHasFinished", ceo.MeetingHasFinished);
  entries.WriteOnly("CEO_ComparisonHasStarted", ceo.ComparisonHasStarted);
  entries.WriteOnly("CEO_ComparisonHasEnded", ceo.ComparisonHasEnded);
  entries.WriteOnly("CEOReturnTimeRemaining", ceo.ReturnTimeRemaining());
  entries.WriteOnly("CEOIsReturning", ceo.IsReturning);
  entries.WriteOnly("CEOHasReturned", ceo.HasReturned());
  entries.WriteOnly("CEOLevelProgress", ceo.CeoLevelProgress);
  entries.WriteOnly("CEOLevel", ceo.ceoLevel);
  entries.WriteOnly("CEO_IncomeBonus", ceo.ceoIncomeBonus);
  // The picture belongs to a meeting under way. Outside of one nothing is written, and an earlier
  // entry under this key is not replaced.
  if (ceo.MeetingHasStarted) {
    entries.WriteOnly("CEO_OnWayBackgroundImageName",
                      ceo.CEOManagerUI->MeetingOnWayBackground->PictureName());
  }
  Log::Error(
      "CEO Saved: NumOfClients {} - MeetingTimeRemaining:{} - BaseMeetingTime:{} - "
      "MeetingHasStarted:{} - ReturnTimeRemaining:{} - IsReturning:{} -  HasReturned:{} - "
      "MeetingHasFinished:{} - ComparisonHasStarted:{} - ComparisonHasEnded:{} - "
      "CeoLevelProgress:{} - CeoLevel:{} - CeoIncomeBonus:{}",
      ceo.NumOfClients, ceo.MeetingTimeRemaining(), ceo.BaseMeetingTime, ceo.MeetingHasStarted,
      ceo.ReturnTimeRemaining(), ceo.IsReturning, ceo.HasReturned(), ceo.MeetingHasFinished,
      ceo.ComparisonHasStarted, ceo.ComparisonHasEnded, ceo.CeoLevelProgress, ceo.ceoLevel,
      ceo.ceoIncomeBonus);
}

}  // namespace

// Saving and loading pass the same function, so a key changed there changes for both. The CEO's
// progress is the exception, with a save function alone.
void SaveGameData::SaveTutorial() { Entries::Write(Tutorial); }
void SaveGameData::SaveDailyRewardAvailableList() { Entries::Write(AvailableDays); }
void SaveGameData::SaveDailyRewardClaimList() { Entries::Write(ClaimedDays); }
void SaveGameData::SaveTimedRewards() { Entries::Write(Gifts); }
void SaveGameData::SaveOffices() { Entries::Write(Offices); }
void SaveGameData::SaveStations() { Entries::Write(Stations); }
void SaveGameData::SaveAcceptedContracts() { Entries::Write(Accepted); }
void SaveGameData::SaveAvailableContracts() { Entries::Write(Offers); }
void SaveGameData::SaveCEOProgress() { Entries::Write(Ceo); }

// The result is whatever Entries::Read reports; the functions above return nothing themselves.
bool LoadPlayerDataPrefs::LoadTutorial() { return Entries::Read(Tutorial); }
bool LoadPlayerDataPrefs::LoadDailyRewardsAvailableList() { return Entries::Read(AvailableDays); }
bool LoadPlayerDataPrefs::LoadDailyRewardsClaimedList() { return Entries::Read(ClaimedDays); }
bool LoadPlayerDataPrefs::LoadTimedRewards() { return Entries::Read(Gifts); }
bool LoadPlayerDataPrefs::LoadOffices() { return Entries::Read(Offices); }
bool LoadPlayerDataPrefs::LoadStations() { return Entries::Read(Stations); }
bool LoadPlayerDataPrefs::LoadAcceptedContracts() { return Entries::Read(Accepted); }
bool LoadPlayerDataPrefs::LoadAvailableContracts() { return Entries::Read(Offers); }

}  // namespace rv
