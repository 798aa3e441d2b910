/*
 * Builds the contents of three company pages: the breakdown of the company's value, the sale of
 * shares, and the accepted contracts. The first two bind their labels to UIManager fields while
 * they are built, so this code sets captions and layout and leaves the figures to whoever writes
 * those fields. The contract slots are bound to no field and carry numbered names instead.
 * SharesPage also compares two counters in gamemanager to decide how its sale button looks.
 */
#include "scenes/company/CompanyPages.h"

#include "core/gamemanager.h"
#include "journey/Contracts.h"
#include "platform/base/Strings.h"
#include "scenes/contracts/ContractCard.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/UsableWhile.h"
#include "ui/UIManager.h"

namespace rv {

using namespace theme;

namespace {

// The comparison is strict: 120 shareholders in all with 100 active leave 20 to sell, while 100
// and 100 leave none, and the button in SharesPage turns to its refusing state.
bool SharesToSell() { return gamemanager::totalShareholders > gamemanager::activeShareholders; }

// The icon takes 60% of the disc, so a side of 108 holds one of 64.8.
Node IconDisc(std::string_view icon, double side) {
  return Node("", {Icon(icon, side * 0.6)}).Size(side).Ground(kInk, kRound).Edge(kBrassEdge);
}

// The title doubles as the stem of the node names: "Train" gives TrainTitle, TrainValue and
// TrainSource. Titles therefore have to differ within the page, and rewording one renames its
// nodes. Of the three texts just the value is bound; the others keep what is given here.
Node ValuePart(std::string_view icon, const std::string& title, const std::string& source,
               Ref<Label>& field) {
  const std::string name = ReplaceAll(title, " ", "");
  return Row({IconDisc(icon, 108),
              Column({Text(name + "Title", title).TextSize(38).TextFont(Font::Bold).Left(),
                      Figure(name + "Value").TextSize(48).Left().Height(58).Bind(field),
                      Caption(name + "Source", source).TextSize(32).Left()})
                  .Gap(0)})
      .Gap(18)
      .Height(Fill())
      .Padding(18, 0)
      .Ground(kRaised, kCorner)
      .Edge(kEdge);
}

// The pair and its parts all fill the height they are given, so the four pairs in ValuesPage share
// what the total above them leaves.
Node Pair(Node left, Node right) { return Row({left, right}).Gap(16).Height(Fill()); }

Node ShareLine(std::string_view icon, std::string name, Ref<Label>& field) {
  return Row({Icon(icon), Text(std::move(name)).TextSize(50).Left().Height(Fill()).Bind(field)})
      .Height(Fill());
}

// Spaces are dropped from the title to form the names, so "You keep" becomes Youkeep for the title
// and YoukeepText for the line below it.
Node Consequence(std::string_view icon, const std::string& title, std::string text, Color color) {
  const std::string name = ReplaceAll(title, " ", "");
  return Card({IconText(icon, Text(name, title).TextFont(Font::Bold), color),
               Caption(name + "Text", std::move(text)).Wrapped()})
      .Gap(8)
      .Padding(kGap, 20)
      .Height(Fill());
}

Node EmptySlot() {
  const Node text = Column({Heading("EmptySlotTitle", "Free slot").TextColor(kQuiet).Left(),
                            Caption("EmptySlotHint", "Accept an offer under Contracts.").Left()});
  return Row({Icon("contract", 130).Tint(kEdge), text.Gap(4).Width(Fit())})
      .Named("EmptyContractSlot")
      .Justify(0.5)
      .Height(Fill())
      .Ground(kInk, kCorner)
      .Edge(kEdge);
}

// Both faces of the slot are built in one node, the filled one first and the free one over it.
// Neither is hidden here, so the free face, named EmptyContractSlot, has to be hidden before a
// contract can show.
Node ContractSlot(int index) {
  // The goods are a child of the "Cargo:" text and start 140 in from its left edge. That puts
  // their first line beside the word, and further lines wrap under the first one instead of under
  // the word.
  const Node goods = Text("CargoText").Wrapped().Align(0, 0).Height(Fill()).Margin({140, 0, 0, 0});
  const Node terms = Column({
      Heading("Destination").Left(),
      Text("Reward").Left(),
      Text("Cargo", "Cargo:").Align(0, 0).Height(108).Holding({goods}),
  });
  const Node filled = Row({ClientPortrait("Client", 260), terms.Gap(14)}).Gap(32).Padding(32, 0);
  return Node(Format("Contract_{}", index), {filled, EmptySlot()})
      .Ground(kRaised, kCorner)
      .Edge(kEdge);
}

}  // namespace

Node ValuesPage(UIManager& ui) {
  const Node total = Well({Caption("CompanyValueTitle", "Company value, which sets your rank"),
                           Figure("CompanyValue").Height(112).Bind(ui.Company_CompanyValueText)});
  return Column(
             {
                 total.Gap(0).Edge(kBrassEdge),
                 Pair(ValuePart("fleet", "Train", "Car levels and upgrades",
                                ui.Company_TrainValueText),
                      ValuePart("manager", "Staff", "Energy spent on upgrades",
                                ui.Company_StaffValueText)),
                 Pair(ValuePart("office", "Offices", "Offices bought", ui.Company_OfficesValueText),
                      ValuePart("station", "Stations", "Stations bought",
                                ui.Company_StationsValueText)),
                 Pair(ValuePart("factory", "Factories", "Factories unlocked",
                                ui.Company_FactoriesValueText),
                      ValuePart("gear", "Machinery", "Factory levels and energy",
                                ui.Company_FactoryValueText)),
                 Pair(ValuePart("shares", "Shareholders", "Shares sold",
                                ui.Company_ShareHoldersValueText),
                      ValuePart("route", "Distance", "Kilometres travelled",
                                ui.Company_TotalDistanceValueText)),
             })
      .Gap(16)
      .Height(Fill());
}

Node SharesPage(UIManager& ui) {
  const Node story = Text("SharesHint",
                          "Everything you earn draws new shareholders. Sell them your shares to "
                          "start again with a lasting income bonus.");
  const Node figures = Well({
      ShareLine("chart", "ShareHolderBonusText", ui.ShareHolderBonusText),
      ShareLine("check", "ActiveShareholdersText", ui.ActiveShareholdersText),
      ShareLine("shares", "AvailableShareholdersText", ui.AvailableShareholdersText),
      ShareLine("upgrade", "ShareHolderNextBonusText", ui.ShareHolderNextBonusText),
  });
  const Node consequences = Row({
      Consequence("check", "You keep", "Energy, factories, stations, the fleet, staff and items",
                  kCanDo),
      Consequence("reset", "You give up",
                  "Money, offices, and the cars with their levels and goods", kCannot),
  });
  return Column({
                    Row({Art("", "Images/Coins").Size(170), story.TextSize(40).Wrapped().Left()}),
                    figures.Gap(0).Padding(32, 16).Height(Fill()).Edge(kBrassEdge),
                    consequences.Gap(16).Height(200),
                    BrassButton("SellSharesButton", "Sell shares", "shares")
                        .OnClick(gamemanager::ConfirmShares)
                        // A sale with no new shareholders is allowed, but gains nothing.
                        .With<UsableWhile>(SharesToSell, UsableWhile::Otherwise::Refusing),
                })
      .Gap(20)
      .Height(Fill());
}

Node AcceptedContractsPage() {
  const Node slots = Column({}).Gap(20).Height(Fill());
  // The slots are named from Contract_0 upwards, and their number follows kMostAccepted without a
  // change here.
  for (int i = 0; i < Contracts::kMostAccepted; ++i) slots.Holding({ContractSlot(i)});
  return slots;
}

}  // namespace rv
