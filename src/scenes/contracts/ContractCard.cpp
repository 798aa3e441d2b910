/*
 * Builds the contract card and the small pieces that go with it, and registers their builders as
 * templates under names taken from Contracts. ContractCard puts Contracts and UIContracts on one
 * object; the helpers then bind their nodes to the view's fields and tie their buttons to the
 * contract's methods. A press goes through ActOnContract, which runs the method and then has
 * UIManager refresh what it shows. ClientPortrait and WarningNote are shared with other screens.
 */
#include "scenes/contracts/ContractCard.h"

#include "core/gamemanager.h"
#include "journey/Contracts.h"
#include "journey/UIContracts.h"
#include "scenes/Screens.h"
#include "scenes/kit/Kit.h"
#include "ui/UIManager.h"

namespace rv {

using namespace theme;

namespace {

// The height is the sum of the parts: 18 of padding, the portrait's 204, a gap of 12, the tiles'
// 220 and 18 of padding make 472. When one of them changes, this has to follow.
constexpr double kCardHeight = 472;
constexpr double kPortraitSide = 204;
constexpr double kTileWidth = 228;
constexpr double kTileHeight = 220;
constexpr Color kSunken = kInk.WithAlpha(0.55);

Node Tile(Node node) { return node.Size(kTileWidth, kTileHeight).Ground(kSunken, 20); }

// The view component is added before the parts are made, because they bind to its fields as they
// are built.
Object& ProductLine() {
  const Node line = Tile(Column({})).Gap(0).Padding({8, 8, 8, 4}).With<ContractProduct>();
  ContractProductUI& view = line->Add<ContractProductUI>();
  return *line.Holding({
      Art("MaterialImage").Bind(view.MaterialIconImage),
      Text("MaterialQuantity")
          .TextFont(Font::Bold)
          .TextSize(46)
          .Wrapped()
          .Height(78)
          .Bind(view.MaterialQuantityText),
      Caption("MaterialName").TextSize(32).Margin({0, -10, 0, 0}).Bind(view.MaterialNameText),
  });
}

Object& RewardLine() {
  return *Row({
                  Text("EnergyReward").TextFont(Font::Bold).TextSize(48).Left().Height(Fill()),
                  IconText("bolt", Text("MoneyReward").TextFont(Font::Bold), kEnergy).Gap(2),
              })
              .Gap(8)
              .Height(Fill())
              .With<ContractReward>();
}

Object& Star() { return *Art("Star", "Images/contractStar").Size(60); }

Node Details(UIContracts& view) {
  const Node headline = Row({
      Icon("pin", 48),
      Heading("ContractDetailsDestinationText").Left().Bind(view.ContractDetailsDestinationText),
      Row({}).Named("TierLevelPanel").Gap(2).Width(Fit()).Bind(view.TierStarsPanel),
  });
  const Node letter = Text("ContractStoryText")
                          .TextSize(kSmallText)
                          .TextColor(Color::Rgb(0xC9CFCB))
                          .Wrapped()
                          .Align(0, 0)
                          .Height(Fill())
                          .Bind(view.contractStoryText);
  return Row({ClientPortrait("ContractAvatar", kPortraitSide).Bind(view.contractAvatar),
              Column({headline.Gap(8), letter}).Gap(6).Height(Fill())})
      .Named("Details")
      .Height(kPortraitSide)
      .Bind(view.Details);
}

Node Products(UIContracts& view) {
  const Node panel = Row({}).Named("ProductsPanel").Gap(12).Width(Fit());
  // Crosses and products both get their size from Tile, so either takes the same room in the
  // panel. The crosses join CrossSigns in panel order, so its first entry is the leftmost one.
  for (int i = 0; i < Contracts::kMostProducts; ++i) {
    const Node cross = Tile(Node("Cross", {Icon("close", 72).Tint(kEdge)}));
    panel.Holding({cross.Bind(view.CrossSigns.emplace_back())});
  }
  return panel.Bind(view.ProductsPanel);
}

// The contract and the method are stored in the returned action, and nothing runs until a press.
// Going through ActOnContract means that no button made this way can leave out the refresh.
Action Acting(Contracts& contract, void (Contracts::*operation)()) {
  return [target = Ref<Contracts>(&contract), operation] { ActOnContract(*target, operation); };
}

Node FinishButton(Contracts& contract, UIContracts& view) {
  // The offset of 14 pushes the sign out past the button's top right corner, so it does not cover
  // the caption.
  const Node signal = Art("ContractsFinishBtnSignalImage", "Images/contractReady")
                          .Size(60)
                          .Floating(1, 0, {14, -14})
                          .With<TweenAnimation>(Throb(1.2, 0.9))
                          .Bind(view.ContractsFinishBtnSignalImage);
  return GreenButton("FinishContractBtn", "Deliver")
      .OnClick(Acting(contract, &Contracts::FinishContract))
      .Holding({signal})
      .With<EventSound>("deal_won")
      .Bind(view.contractCompleteEventFx)
      .Bind(view.FinishContractBtn);
}

Node Terms(Contracts& contract, UIContracts& view) {
  // All three buttons are built and none is hidden here, so which of them suit the contract's
  // state has to be settled through the view's fields.
  const Node buttons = Row({
      SteelButton("CancelContractBtn", "Decline")
          .OnClick(Acting(contract, &Contracts::CancelContract))
          .Bind(view.CancelContractBtn)
          .Bind(view.CancelContractBtnText),
      BrassButton("StartContractBtn", "Accept")
          .OnClick(Acting(contract, &Contracts::StartContract))
          .Bind(view.StartContractBtn),
      FinishButton(contract, view),
  });
  const Node rewards = Node("RewardsPanel").Bind(view.RewardsPanel);
  return Row({Products(view), Column({rewards, buttons.Gap(16)}).Gap(8).Height(kTileHeight)});
}

// Meant to cover the card: it is the card's last child, and Blocking keeps presses from the
// buttons beneath. It starts hidden and pops in when it is made active.
Node Waiting(UIContracts& view) {
  return Column({Icon("clock", 120).Tint(kQuiet).With<TweenAnimation>(Bob(10, 2.4)),
                 Heading("WaitingText", "Waiting for a new client"),
                 Caption("WaitingHint", "A new offer arrives with the next refresh.")})
      .Named("WaitingObject")
      .Gap(14)
      .Justify(0.5)
      .Height(Fill())
      .Ground(kInk.WithAlpha(0.6), kCorner)
      .Blocking()
      .Hidden()
      .Setup<Animator>([](Animator& animator) { animator.OnActive(PopIn()); })
      .Bind(view.WaitingObject);
}

Object& ContractCard() {
  const Node card = Node("Contract").Height(kCardHeight);
  // Both components have to exist before the helpers run, since those take references to them.
  Contracts& contract = card->Add<Contracts>();
  UIContracts& view = card->Add<UIContracts>();
  view.AvailableContractSprite = LoadPicture("Images/contractAvBack");
  view.AcceptedContractSprite = LoadPicture("Images/contractAcceptedBack");
  view.contractAvatars = Resources::Current().FindPictures("Images/Clients");
  // The background is itself a button, so a press on the card that misses the other buttons counts
  // as a click on the contract.
  const Node background = Art("BackgroundImage", "Images/contractAvBack")
                              .Setup<Image>([](Image& image) { image.slice = 48; })
                              .With<Button>()
                              .OnClick(Acting(contract, &Contracts::OnContractClicked));
  // The children go from back to front: background, selection frame, contents, and the waiting
  // notice over everything.
  return *card.Holding({
      background.Bind(view.BackgroundImage),
      Node("Selected").Ground(kClear, 30).Edge(kBrass, 6).Hidden().Bind(view.selectionMark),
      Column({Details(view), Terms(contract, view)}).Gap(12).Padding(kGap, 18),
      Waiting(view),
  });
}

}  // namespace

// The operation runs first, so that the three refreshes after it read its outcome.
// UIManager::instance has to be set by then.
void ActOnContract(Contracts& contract, void (Contracts::*operation)()) {
  (contract.*operation)();
  UIManager& ui = *UIManager::instance;
  ui.ShowContractDetails();
  ui.ShowPoolProducts();
  ui.UpdateUI();
}

// With a side of 204 the padding leaves a square of 192: 6 and 6 come off the width, 12 and 0 off
// the height. Nothing is kept free below, so the picture stands on the lower edge.
Node ClientPortrait(std::string name, double side) {
  return Node("", {Art(std::move(name), "Images/Clients/Client1")})
      .Size(side)
      .Padding({6, 12, 6, 0})
      .Ground(Color::Rgb(0x1C2A33), Color::Rgb(0x4B6672), 20);
}

Node WarningNote(std::string name, std::string textName, std::string text) {
  const Node label = Text(std::move(textName), std::move(text)).TextFont(Font::Bold);
  return Row({IconText("warning", label, kInk).Gap(16)})
      .Named(std::move(name))
      .Size(Fit(), 112)
      .Padding(40, 0)
      .Ground(kRedFinish.top, kRedFinish.bottom, kRound)
      .Edge(kInk, 6)
      .Hidden()
      .Setup<Animator>([](Animator& animator) { animator.OnActive(PopIn()); });
}

// This has to run before anything asks for one of these templates. It hands over the building
// functions, not finished objects.
void AddContractTemplates(Resources& resources) {
  resources.AddTemplate(Contracts::kCardTemplate, ContractCard);
  resources.AddTemplate(Contracts::kProductTemplate, ProductLine);
  resources.AddTemplate(Contracts::kRewardTemplate, RewardLine);
  resources.AddTemplate(Contracts::kStarTemplate, Star);
}

}  // namespace rv
