/*
 * Answers the buttons of a contract's card and rebuilds its product and reward lines from plain
 * values. Starting, cancelling and finishing store this contract in gamemanager::SelectedContract
 * before they call the UI manager, whose methods take no argument. Loaded lines are instantiated
 * from templates, filled, hung under the card's panels and kept in two lists, which the stock
 * check and the contracts screen read. Adding a line needs ContractUI, which OnCreated fetches.
 */
#include "journey/Contracts.h"

#include "core/gamemanager.h"
#include "journey/UIContracts.h"
#include "platform/base/Log.h"
#include "platform/storage/Resources.h"
#include "ui/UIManager.h"

namespace rv {
namespace {

template <class Line>
void DestroyLines(std::vector<Ref<Line>>& lines) {
  // Emptying the list as well keeps later loops from reaching lines whose objects are destroyed.
  for (const Ref<Line>& line : lines) line->Owner().Destroy();
  lines.clear();
}

}  // namespace

void ContractProduct::OnCreated() { ContractProductUI = Owner().Get<rv::ContractProductUI>(); }

double ContractProduct::Stock() const { return gamemanager::StockOf(MaterialName); }

void Contracts::OnCreated() { ContractUI = Owner().Get<UIContracts>(); }

void Contracts::OnEnabled() {
  UIManager::OnContractModified.Add(this, &Contracts::UpdateContractUI);
}

void Contracts::OnDisabled() { UIManager::OnContractModified.Remove(this); }

void Contracts::SetProductList(Products products) {
  productList_ = std::move(products);
  // ContractUI is null until OnCreated has run, so the list can be set before that.
  if (ContractUI) ContractUI->EnableDisableCross();
}

bool Contracts::GoodsInStock() const {
  // A contract without lines counts as in stock, since all_of is true for an empty list.
  return std::ranges::all_of(productList_, [](const auto& line) { return line->InStock(); });
}

void Contracts::StartContract() {
  gamemanager::SelectedContract = this;
  UIManager::instance->StartSelectedContract();
}

void Contracts::CancelContract() {
  gamemanager::SelectedContract = this;
  UIManager::instance->CancelSelectedContract();
  ContractUI->isStorySet = false;
}

void Contracts::FinishContract() {
  gamemanager::SelectedContract = this;
  UIManager::instance->FinishSelectedContract();
}

void Contracts::OnContractClicked() {
  Log::Info("Clicking Contract with ID: {}having {} products", ContractID, productList_.size());
  gamemanager::SelectedContract = this;
}

void Contracts::UpdateContractUI() {
  ContractUI->UpdateContractsUI();
  gamemanager::CalculateSinglanImageEnable();
}

void Contracts::LoadNewContractReward(double money, double energy) {
  ContractReward& reward = *Object::Instantiate(kRewardTemplate)->Get<ContractReward>();
  reward.MoneyReward = money;
  reward.EnergyReward = energy;
  AddReward(reward);
}

void Contracts::LoadNewContractProduct(const std::string& good, double quantity) {
  ContractProduct& product = *Object::Instantiate(kProductTemplate)->Get<ContractProduct>();
  product.MaterialName = good;
  product.MaterialQuantity = quantity;
  AppendProduct(product);
}

void Contracts::AppendProduct(ContractProduct& product) {
  product.Owner().SetParent(ContractUI->ProductsPanel);
  // The size is read before the append, so the name equals the index: "0" for the first line, "2"
  // for the third.
  product.Owner().name = std::to_string(productList_.size());
  productList_.emplace_back(&product);
}

void Contracts::AddReward(ContractReward& reward) {
  reward.Owner().SetParent(ContractUI->RewardsPanel);
  RewardList.emplace_back(&reward);
  reward.UpdateRewardUI();
}

void Contracts::LoadAvatar(const std::string& name) {
  for (const Picture* avatar : ContractUI->contractAvatars) {
    if (avatar->name == name) contractAvatar = avatar;
  }
}

void Contracts::ClearProducts() { DestroyLines(productList_); }

void Contracts::ClearRewards() { DestroyLines(RewardList); }

}  // namespace rv
