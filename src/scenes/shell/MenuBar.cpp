#include "scenes/Screens.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/ShownWhile.h"
#include "scenes/shell/Locking.h"
#include "ui/UIManager.h"

namespace rv {

using namespace theme;
using State = UIManager::State;

namespace {

struct Entry {
  const char* name;
  const char* word;
  const char* icon;
  State state;
  void (UIManager::*toggle)();
};

Node OpenMark(State state) {
  return Node("", {Node().Size(120, 8).Anchor(0.5, 0).Ground(kBrass, kRound)})
      .Floating(0.5, 0.5)
      .Ground(kRaised, kInk, 0)
      .With<ShownWhile>([state] { return UIManager::CurrentState == state; });
}

Node MenuEntry(Object& manager, const Entry& entry, const Nodes& badges = {}) {
  const Node button =
      Column(
          {
              OpenMark(entry.state),
              Stack({Icon(entry.icon, 104)}).Size(104).Holding(badges),
              Text(std::string(entry.name) + "Text", entry.word).TextFont(Font::Bold).TextSize(40),
          })
          .Named(entry.name)
          .Height(Fill())
          .Gap(10)
          .Justify(0.5)
          .With<Button>()
          .Sound("panel")
          .OnClick(*manager.Get<UIManager>(), entry.toggle);
  return LockedByTutorial(manager, button);
}

Node Light(std::string name, Ref<Object>& field) {
  return Badge(std::move(name)).Floating(1, 0, {26, -10}).Hidden().Bind(field);
}

Node Signal(std::string name, std::string_view icon, Color color, Ref<Object>& field) {
  return Light(std::move(name), field)
      .Size(56)
      .Ground(color, kRound)
      .Holding({Icon(icon, 36).Tint(kInk)});
}

Node ContractBadges(Object& manager) {
  UIManager& ui = *manager.Get<UIManager>();
  const Nodes badges = {
      Signal("OfferBadge", "plus", kBrass, ui.ContractsBtnEmptySlotSignalImage)
          .Floating(1, 0, {40, -14}),
      Signal("AcceptedBadge", "clock", kEnergy, ui.ContractsBtnAcceptedSignalImage)
          .Floating(0, 0, {-40, -14}),
      Signal("DeliverBadge", "check", kCanDo, ui.ContractsBtnSignalImage)
          .Floating(1, 0, {40, -14})
          .With<TweenAnimation>(Throb(1.25, 0.9)),
  };
  return Node("ContractNotify", badges).Bind(manager.Get<TutorialManager>()->ContractNotify);
}

/// Lets code press the company button. It is a control of its own, which no finger reaches, since
/// a real tap is a release as well as a click.
Node CompanySwitch(UIManager& ui, Node companyButton) {
  const Ref<Button> visible = companyButton->Get<Button>();
  return Node("CompanySwitch").Hidden().Bind(ui.companySwitchButton).Setup<Button>([&](Button& it) {
    it.onPointerUp.Add([visible] {
      if (visible->Usable()) visible->onClick.Raise();
    });
  });
}

}  // namespace

Node MenuBar(Object& manager) {
  UIManager& ui = *manager.Get<UIManager>();
  const Nodes entries = {
      MenuEntry(manager,
                {"StockButton", "Stocks", "stocks", State::Inventory, &UIManager::onClickInventory},
                {Light("StockButtonLight", ui.StockButtonLight)}),
      MenuEntry(manager, {"FactoriesButton", "Factories", "factory", State::Factory,
                          &UIManager::onClickFactory}),
      MenuEntry(manager,
                {"ContractsButton", "Contracts", "contract", State::Contracts,
                 &UIManager::onClickContracts},
                {ContractBadges(manager)}),
      MenuEntry(manager, {"FleetButton", "Fleet", "fleet", State::Fleet, &UIManager::onClickFleet},
                {Light("FleetButtonLight", ui.FleetButtonLight)}),
      MenuEntry(manager, {"CompanyButton", "Company", "company", State::Company,
                          &UIManager::onClickCompany}),
  };
  return Row(entries)
      .Holding({CompanySwitch(ui, entries.back()), Node().Height(4).Floating(0.5, 0).Ground(kEdge)})
      .Named("MenuBar")
      .Height(kMenuBarHeight)
      .Anchor(0.5, 1)
      .Gap(0)
      .Padding({0, 4, 0, 0})
      .Ground(kInk)
      .Blocking();
}

}  // namespace rv
