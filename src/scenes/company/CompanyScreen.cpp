/*
 * Puts together the company screen: a card for browsing and buying offices, then a row of tabs,
 * then the stacked pages that the tabs choose between. Office presses go to gamemanager and tab
 * presses to UIManager, whose fields are bound to the nodes made here. The pages have to be built
 * before the tabs, since a tab copies the reference to its page. The predicates that enable or
 * fade buttons read current values at each call and keep no state of their own.
 */
#include "core/gamemanager.h"
#include "scenes/Screens.h"
#include "scenes/company/CompanyPages.h"
#include "scenes/contracts/ContractCard.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/UsableWhile.h"
#include "ui/UIManager.h"

namespace rv {

using namespace theme;

namespace {

// The price list is keyed by the number of offices already bought, so with 3 bought it is the
// entry at key 3 that is compared with the player's means. When there is no entry for that count,
// the answer is false and no price is read.
bool NextOfficeAffordable() {
  const auto price = gamemanager::officeCostList.find(gamemanager::BoughtOfficesCount);
  return price != gamemanager::officeCostList.end() && gamemanager::CanBuy(price->second);
}

Node OfficePicture(UIManager& ui) {
  return Stack({
                   Art("OfficeImage").Bind(ui.OfficeImage),
                   Art("OfficeLockedImage")
                       .Size(104)
                       .Floating(1, 1, {-14, -14})
                       .Bind(ui.OfficeLockedImage),
               })
      .Size(648, 432);
}

/// The label stays when the button goes, and then stands on the plate that was behind it.
Node OfficePurchase(UIManager& ui) {
  // A press works in two steps: pointer down shows the selected office afresh, and the click that
  // follows buys.
  const Node button =
      Raised(Node("BuyOfficeBtn"), kBrassFinish)
          .With<EventSound>("Sold")
          .Setup<Button>([&ui](Button& buy) {
            // Earnings may have reached the price since the card chose the button's sound.
            buy.onPointerDown.Add([&ui] { ui.ShowOffice(gamemanager::officeIndex); });
          })
          .OnClick(gamemanager::BuyOffice)
          // A press that cannot pay says so.
          .With<UsableWhile>(NextOfficeAffordable, UsableWhile::Otherwise::Refusing)
          .Bind(ui.BuyOfficeBtn);
  const Node label = Text("OfficeBoughtText").TextFont(Font::Bold).TextSize(46).TextColor(kInk);
  // The plate and the label both leave 8 below them, so the text stays centred on the plate once
  // the button is gone.
  const Node owned = Node("", {Icon("check", 48).Tint(kInk).Anchor(0.1, 0.5)})
                         .Size(380, 80)
                         .Margin({0, 0, 0, 8})
                         .Ground(kCanDo, kRound);
  // Over the button it fades with it.
  const auto buttonFaded = [&ui] {
    // The order of the checks matters. The field may still be empty, and a hidden button must not
    // fade the label, which then stands on the green plate at full strength.
    return ui.BuyOfficeBtn && ui.BuyOfficeBtn->Owner().ActiveInScene() &&
           ui.BuyOfficeBtn->LooksUnusable();
  };
  return Stack({owned, button,
                label.Margin({0, 0, 0, 8}).Bind(ui.OfficeBoughtText).With<FadedWhile>(buttonFaded)})
      .Height(kTouch);
}

Node OfficeCard(UIManager& ui) {
  // With 5 offices the last index is 4. std::ssize is signed, so an empty list gives -1 and leaves
  // the next button unusable, where an unsigned size would wrap to a huge number.
  const auto last = [] { return std::ssize(gamemanager::officeList) - 1; };
  const Node pager = Row({
      RoundButton("PreviousOfficeButton", "left")
          .OnClick(gamemanager::SelectPreviousOffice)
          .With<UsableWhile>([] { return gamemanager::officeIndex > 0; }),
      Heading("OfficeNameText").Bind(ui.OfficeNameText),
      RoundButton("NextOfficeButton", "right")
          .OnClick(gamemanager::SelectNextOffice)
          .With<UsableWhile>([last] { return gamemanager::officeIndex < last(); }),
  });
  const Node terms = Column({
      pager.Gap(8),
      Caption("OfficeCountText").Height(Fill()).Bind(ui.OfficeCountText),
      Figure("OfficeCostText").TextSize(60).Height(76).Bind(ui.OfficeCostText),
      OfficePurchase(ui),
  });
  return Card({
                  Row({OfficePicture(ui), terms.Gap(8).Height(Fill())}),
                  Caption("OfficeHint",
                          "Every office lets your cars rise 50 levels higher. The "
                          "price is the same in every city.")
                      .TextSize(32),
                  WarningNote("OfficeMoneyReminder", "OfficeMoneyText", "Not enough money")
                      .Floating(0, 0.4, {80, 0})
                      .Bind(ui.OfficeMoneyReminder),
                  WarningNote("EnergyReminder", "EnergyReminderText", "Not enough energy")
                      .Floating(0.5, 0.4)
                      .Bind(ui.EnergyReminder),
              })
      .Gap(16)
      .Padding(kGap);
}

/// The game gives the chosen tab a pale label and the others dark ones, so it gets a dark plate.
Node Tab(UIManager& ui, const std::string& title, Ref<Object> page, Ref<Label>& field) {
  const Node underline = Node().Size(160, 10).Floating(0.5, 1, {0, -14}).Ground(kBrass, kRound);
  // The dark plate comes before the label among the children, so that the label is drawn over it.
  const Node chosen = Node("Chosen", {underline}).Ground(kInk, 20).Edge(kBrass, 6).Hidden();
  const Node label = Heading(title + "TabText", title).TextSize(48).Bind(field);
  return Node(title + "Tab", {chosen, label})
      .Height(kTouch)
      .Ground(Color::Rgb(0xA6B2B7), Color::Rgb(0x8C9AA1), 20)
      .With<Button>()
      .OnClick([&ui, page] { ui.ShowCompanyView(*page); });
}

Node Tabs(UIManager& ui) {
  return Row({Tab(ui, "Values", ui.Company_ValuesViewPanel, ui.Company_ValuesViewBtnText),
              Tab(ui, "Shares", ui.Company_SharesViewPanel, ui.Company_SharesViewBtnText),
              Tab(ui, "Contracts", ui.Company_ContractViewPanel, ui.Company_ContractViewBtnText),
              Tab(ui, "Ranks", ui.Company_RankViewPanel, ui.Company_RanksBtnText)})
      .Gap(12);
}

// A page starts hidden, so none shows until something reveals it; a tab's click hands its page to
// ShowCompanyView.
Node Page(std::string name, Node content, Ref<Object>& field) {
  return Node(std::move(name), {content}).Hidden().Bind(field);
}

}  // namespace

Node CompanyScreen(Object& manager) {
  UIManager& ui = *manager.Get<UIManager>();
  // Building the pages fills the four panel fields that Tabs copies below. The other way round,
  // each tab would keep an empty reference and have no page to show when pressed.
  const Node pages = Stack({
      Page("ValuesView", ValuesPage(ui), ui.Company_ValuesViewPanel),
      Page("SharesView", SharesPage(ui), ui.Company_SharesViewPanel),
      Page("ContractsView", AcceptedContractsPage(), ui.Company_ContractViewPanel),
      Page("RanksView", RanksView(manager), ui.Company_RankViewPanel),
  });
  return Screen("CompanyPanel", "Company", [&ui] { ui.onClickCompany(); },
                {OfficeCard(ui), Tabs(ui), pages})
      .Bind(ui.CompanyPanel);
}

}  // namespace rv
