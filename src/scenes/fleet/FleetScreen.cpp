/*
 * Builds the fleet screen, the dialog for unlocking a train and the chest piece that can be won.
 * FleetScreen adds the FleetManagerUI itself and hands it to FleetManager, while UIManager and
 * FleetManager must already be on the object it is given. The builders below it fill the fields of
 * FleetManagerUI and UIManager through Bind, and several append to lists whose order then carries
 * meaning. The bonuses, the possible rewards and the won chests share one area, where the last two
 * start hidden on top of the first.
 */
#include <array>

#include "fleet/FleetManager.h"
#include "fleet/FleetManagerUI.h"
#include "fleet/RewardChest.h"
#include "journey/SmallWidgets.h"
#include "platform/base/Strings.h"
#include "scenes/Screens.h"
#include "scenes/fleet/FleetArt.h"
#include "scenes/fleet/InventoryButton.h"
#include "ui/UIManager.h"

namespace rv {

using namespace theme;

namespace {

constexpr double kShowcaseHeight = 408;
/// The requirements are written in dull colours, which need the darkest ground.
constexpr Color kDeep = Color::Rgb(0x07090A);

// Starts hidden and is bound as a whole by Director. Its animation and effect are components of
// the note itself, so switching on the bound object reaches them too.
Node LevelUpNote() {
  const Node words = Heading("LevelUpText", "Level up!").TextSize(44).TextColor(kCanDo);
  return Node("LevelUpNote", {words.Right()}).Hidden().With<slotAnim>().With<FxOnEnabled>();
}

Node Director(Object& manager, FleetManagerUI& view) {
  const Node portrait =
      Stack({Art("", "Images/CharacterImages/FleetDirector")}).Size(176).Ground(kEdge, kRaised, 24);
  const Node level = Row({Text("", "Level").TextColor(kBrass).Width(Fit()),
                          Heading("FM_Level").TextColor(kBrass).Width(Fit()).Bind(view.fmLevelText),
                          LevelUpNote().Bind(view.LevelUpNote)})
                         .Gap(14);
  return Row({portrait,
              Column({Heading("", "Fleet Director").Left(), level,
                      ProgressBar("FM_LevelSlider", kBrass).Bind(view.FMLevelProgressBar)})
                  .Gap(4),
              InventoryButton(manager, "FleetDirector")})
      .Named("Director")
      .Gap(32);
}

// `text` must still refer to a valid slot when the label is bound, so the chip has to be finished
// before its list grows again.
Node BonusChip(std::size_t index, Ref<Label>& text) {
  // In the order of the bonus table.
  constexpr std::array kIcons = {"coin", "station", "market",  "contract", "clock",
                                 "gear", "company", "upgrade", "fleet",    "swap"};
  const Node label = Caption(Format("Bonus{}", index)).TextFont(Font::Bold).Left();
  // There are ten icons, and at() throws for an index beyond them. A new row in the bonus table
  // therefore needs an icon at the same position here.
  return Row({Icon(kIcons.at(index), 44), label.Bind(text)})
      .Height(Fill())
      .Gap(16)
      .Padding(18, 0)
      .Ground(kRaised, kPanel, 16);
}

// Makes one chip per row of the bonus table, in table order, so MultiplierTexts can be read with
// the same index as the table as long as it starts empty.
Node Bonuses(FleetManagerUI& view) {
  const Node grid = Grid(2, 58).Gap(8);
  for (std::size_t i = 0; i < BonusTable().size(); ++i) {
    grid.Holding({BonusChip(i, view.MultiplierTexts.emplace_back())});
  }
  const Node title = Heading("", "Bonuses from your staff's equipment").TextSize(38);
  return Well({title.TextColor(kBrass), grid}).Gap(10).Padding(16, 12).Height(Fill());
}

/// Lies over the bonuses while it is shown.
Node Showcase(Node content) {
  // Becomes visible with an entrance when it is switched on. The ground is opaque, so the bonuses
  // below need not be hidden.
  return content.Height(Fill())
      .Ground(Color::Rgb(0x3A2F22), kInk, kCorner)
      .Edge(kBrassEdge, 4)
      .Blocking()
      .Hidden()
      .With<Entrance>();
}

// Each pass appends one name and one chance, so the same index in ChestTiersText and
// FleetPanelChestRewardProbabilitiesText speaks of the same tier. There is room for three tiers on
// a trip.
Node PossibleRewards(UIManager& ui) {
  const Node odds = Row({}).Gap(12);
  for (int i = 0; i < 3; ++i) {
    odds.Holding({Column({Caption(Format("TierName{}", i)).Bind(ui.ChestTiersText.emplace_back()),
                          Heading(Format("TierOdds{}", i))
                              .TextColor(kBrass)
                              .Bind(ui.FleetPanelChestRewardProbabilitiesText.emplace_back())})
                      .Gap(4)
                      .Padding(10, 18)
                      .Ground(kPanel, 20)});
  }
  const Node count =
      Row({Heading("", "Chests on this trip:").TextSize(48).Width(Fit()),
           Figure("ChestCount").Width(Fit()).Bind(ui.FleetTrainChestRewardCountText)})
          .Justify(0.5);
  return Showcase(Row({Art("RewardsPicture").Width(540).Bind(ui.FleetTrainPossibleRewardsImage),
                       Column({count, odds}).Gap(12)}))
      .Named("PossibleRewards")
      .Padding(24, 16)
      .Bind(ui.FleetTrainPossibleRewardsPanel);
}

Node ChestArea(UIManager& ui) {
  // The hint and the button float at the two ends, which leaves the middle of the row for chests.
  // RewardChestPiece makes them 300 wide, and with a gap of 8 two of them take 608.
  return Showcase(Row({Caption("", "Tap a chest to open it")
                           .TextColor(kText)
                           .Wrapped()
                           .Width(170)
                           .Floating(0, 0.5, {20, 0}),
                       RoundButton("HideChestsButton", "up")
                           .Floating(1, 0.5, {-28, 0})
                           .OnClick(ui, &UIManager::onCloseFleetPanelRewardsUI)}))
      .Named("ChestArea")
      .Gap(8)
      .Justify(0.5)
      .Bind(ui.FleetPanelChestRewardsPanel);
}

// `energy` is at once the label, the price that decides the fading and the amount passed on a
// press, so the three can't drift apart. The press hands over no ticket name: the amount, 10 or
// 150, is what tells the two booths apart.
Node TicketBooth(UIManager& ui, const std::string& ticket, int energy, Ref<Label>& count) {
  return Row({FleetArt("", ticket).Size(130, 86), Heading(ticket + "Count", "0").Bind(count),
              PricedInEnergy(
                  PlateButton("Buy" + ticket, std::to_string(energy), kEnergyFinish, "bolt")
                      .Width(190)
                      .OnClick([&ui, energy] { ui.AddTicketsWithEnergy(energy); }),
                  energy)})
      .Gap(8)
      .Padding(14)
      .Ground(kInk, kCorner);
}

Node Tickets(UIManager& ui, FleetManagerUI& view) {
  return Column({Row({TicketBooth(ui, "NormalTicket", 10, ui.NormalTicketQuantityText),
                      TicketBooth(ui, "GoldenTicket", 150, ui.GoldenTicketQuantityText),
                      VideoButton("TicketVideoButton", true).Width(350)})
                     .Gap(16),
                 Caption("NoTicketsNote", "Every trip takes a ticket: buy one, or watch a video.")
                     .Bind(view.NoTicketsPanel)})
      .Gap(10);
}

// `good` names the picture, the caption and the column. The list gets the whole column and not the
// number, so its user has to reach Quantity and AvailableTick as children.
Node RequiredGood(UIManager& ui, const std::string& good) {
  const Node tick = Node("AvailableTick", {Icon("check", 40).Tint(kInk)})
                        .Size(56)
                        .Floating(1, 0, {-8, 8})
                        .Ground(kCanDo, kRound);
  return Column({Art("", "Trade_Images/" + good).Size(120), Caption("", good).TextColor(kText),
                 Text("Quantity").TextFont(Font::Bold), tick})
      .Named(good)
      .Gap(4)
      .Padding(12, 18)
      .Ground(kDeep, kCorner)
      .Bind(ui.FleetTrainRequiredMaterialQuantityText.emplace_back());
}

// Unlike RequiredGood, this binds the heading itself, so the amount can be written to the bound
// object without a search.
Node RequiredFunds(std::string name, std::string_view picture, Ref<Object>& text) {
  return Row({Art("", picture).Size(110), Heading(std::move(name)).Bind(text)})
      .Padding(24, 14)
      .Ground(kDeep, kCorner);
}

Node BuyPanel(UIManager& ui) {
  const Node goods = Row({}).Gap(16);
  // FleetTrainRequiredMaterialQuantityText is filled in this order, so steel is 0, wood 1, coal 2
  // and oil 3 if it starts empty. Reordering the words changes which good an index means.
  for (const char* good : {"steel", "wood", "coal", "oil"}) goods.Holding({RequiredGood(ui, good)});
  const Node offer = Stack({Art("TrainOnOffer").Margin({0, 20, 0, 8})})
                         .Height(420)
                         .Ground(Color::Rgb(0x3F6C86), Color::Rgb(0x9DB9B0), kCorner);
  const Node funds =
      Row({RequiredFunds("RequiredEnergy", "Images/EnergyCell",
                         ui.FleetTrainRequiredEnergyQuantityText),
           RequiredFunds("RequiredCash", "Images/Coins", ui.FleetTrainRequiredCashQuantityText)
               .Width(Fill(1.8))})
          .Gap(16);
  // The button covers the advice in the same stack, so the advice is seen when TrainPanelBuyBtn is
  // switched off. The two need no switching against each other.
  const Node decision = Stack({Caption("", "Gather what is marked in red, then come back."),
                               GreenButton("UnlockTrainButton", "Unlock this train", "fleet")
                                   .Height(Fill())
                                   .Sound("yenicash")
                                   .Bind(ui.TrainPanelBuyBtn)})
                            .Height(140);
  return Dialog("FleetTrainBuyPanel", "New train", [&ui] { ui.CloseFleetTrainBuyOption(); },
                {offer, Text("", "Own all of this to unlock it. Nothing is spent."), goods, funds,
                 decision})
      .Bind(ui.FleetTrainBuyPanel);
}

}  // namespace

Node FleetScreen(Object& manager) {
  UIManager& ui = *manager.Get<UIManager>();
  auto& view = manager.Add<FleetManagerUI>();
  // Done before the screen is built, so FleetManager already has its view when the screen is made
  // active below.
  manager.Get<FleetManager>()->fleetManagerUI = &view;
  const Node screen =
      Screen("FleetPanel", "Fleet", [&ui] { ui.onClickFleet(); },
             {Director(manager, view),
              Stack({Bonuses(view), PossibleRewards(ui), ChestArea(ui)}).Height(kShowcaseHeight),
              Tickets(ui, view),
              ScrollList("FleetTrains", Column({}).Gap(18).Bind(ui.FleetTrainViewPanel))});
  // The trains live in the screen and must keep running, so only its canvas is ever switched off.
  screen.Setup<Canvas>([](Canvas& canvas) { canvas.SetEnabled(false); })->SetActive(true);
  // The dialog is added after the screen's own content and floats in the middle, so it lies over
  // the lists and takes no room among them.
  return screen.Holding({BuyPanel(ui).Floating(0.5, 0.5)}).Bind(ui.FleetPanel);
}

// Makes one chest, hidden until it is switched on, when it pops in. The height fills the row it is
// put in, while the width is fixed at 300.
Object& RewardChestPiece() {
  const Node piece = Node("Chest").Size(300, Fill()).Hidden().With<Button>();
  // The component is added before the children, because the picture and the tier label are bound
  // to its fields.
  auto& chest = piece->Add<RewardChest>();
  piece->Add<Animator>().OnActive(PopIn());
  // The bobbing runs on the picture and the popping on the piece, so the two animations don't
  // write to the same pose.
  return *piece.OnClick(chest, &RewardChest::ClickRewardChest)
              .Holding({Art("ChestPicture")
                            .Size(300)
                            .Anchor(0.5, 0.3)
                            .With<TweenAnimation>(Bob(8, 1.4))
                            .Bind(chest.RewardImage),
                        Heading("ChestTier")
                            .TextSize(42)
                            .TextColor(kBrass)
                            .Floating(0.5, 1, {0, -24})
                            .Bind(chest.TierTxt)});
}

}  // namespace rv
