#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/Declarations.h"
#include "platform/scene/Object.h"

namespace rv {

/// The view of one product line.
class ContractProductUI : public Component {
 public:
  void UpdateProductsUI();

  Ref<rv::ContractProduct> ContractProduct;
  Ref<Label> MaterialNameText;
  Ref<Label> MaterialQuantityText;
  Ref<Image> MaterialIconImage;

 private:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
};

/// The view of the contract on the same object: its card.
class UIContracts : public Component {
 public:
  /// The clients' letters.
  static const std::array<const char*, 10> contractStory;

  void UpdateContractsUI();
  /// The contract can be delivered here and now.
  bool CheckContractCompleteness() const;
  void SetContractStory(const std::string& storyText);
  Routine SetContractMessage(std::string message);
  /// Leaves a cross in each product place that has no line.
  void EnableDisableCross();
  void ChangeOrderIndex(int sortOrder) { Owner().SetSiblingIndex(sortOrder); }

  Ref<Contracts> Contract;
  Ref<Object> StartContractBtn;
  Ref<Object> CancelContractBtn;
  Ref<Object> FinishContractBtn;
  Ref<Label> CancelContractBtnText;
  Ref<Image> BackgroundImage;
  const Picture* AvailableContractSprite = nullptr;
  const Picture* AcceptedContractSprite = nullptr;
  /// The client, the destination and the letter.
  Ref<Object> Details;
  Ref<Label> ContractDetailsDestinationText;
  Ref<Object> RewardsPanel;
  Ref<Object> ProductsPanel;
  Ref<Object> TierStarsPanel;
  Ref<Object> WaitingObject;
  /// Shown while the details panel is about this contract.
  Ref<Object> selectionMark;
  Ref<Image> ContractsFinishBtnSignalImage;
  /// Carries the sound of a delivery.
  Ref<Object> contractCompleteEventFx;
  std::vector<Ref<Object>> CrossSigns;
  Ref<Label> contractStoryText;
  Ref<Image> contractAvatar;
  std::vector<const Picture*> contractAvatars;
  /// The letter's routine has been started.
  bool isStorySet = false;
  /// The letter has been typed out once.
  bool isStoryWritten = false;

 private:
  void OnCreated() override;
  void OnDisabled() override;
  void ShowParts();
  bool TypesLetter() const;
};

/// How far the contract's city is, such as "2H"; empty while it is the train's city.
std::string TripTimeText(const Contracts& contract);

}  // namespace rv
