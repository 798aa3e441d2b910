#include "journey/CalculationScript.h"
#include "platform/base/Maths.h"
#include "scenes/Screens.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/ShownWhile.h"
#include "scenes/kit/UsableWhile.h"
#include "scenes/shell/Locking.h"
#include "ui/UIManager.h"

namespace rv {

using namespace theme;

namespace {

constexpr double kSideTop = 252;
constexpr double kSideWidth = 210;
constexpr double kStationRowTop = 1480;

Node Tag(std::string name, std::string word) {
  return Text(std::move(name), std::move(word))
      .TextFont(Font::Bold)
      .TextSize(33)
      .Size(Fit(), 44)
      .Padding(16, 0);
}

/// A disc with a word on a plate across its foot.
Node SideButton(const std::string& name, std::string word, Node face) {
  const Node disc = Stack({face}).Size(128).Ground(kRaised, kPanel, kRound).Edge(kBrassEdge, 5);
  const Node plate = Stack({Tag(name + "Text", std::move(word))})
                         .Size(Fit())
                         .Ground(kInk, kRound)
                         .Edge(kBrassEdge, 2);
  return Node(name, {disc.Anchor(0.5, 0), plate.Anchor(0.5, 1)}).Size(128, 148).With<Button>();
}

Node ScreenButton(Object& manager, const std::string& name, std::string word, std::string_view icon,
                  void (UIManager::*toggle)()) {
  const Node button = SideButton(name, std::move(word), Icon(icon, 70).Margin({0, 0, 0, 12}));
  return LockedByTutorial(manager,
                          button.Sound("panel").OnClick(*manager.Get<UIManager>(), toggle));
}

Node MultiplierButton(UIManager& ui) {
  const Node times = Text("", "x").TextFont(Font::Bold).TextSize(34).TextColor(kBrass).Width(Fit());
  const Node number = Heading("MultiplierText", "1").TextSize(44).TextColor(kBrass).Width(Fit());
  const Node face = Row({times, number.Bind(ui.MultiplierText)}).Gap(2).Justify(0.5);
  return SideButton("MultiplierButton", "Buy", face.Margin({0, 0, 0, 12})).OnClick([&ui, times] {
    ui.OnClickMultiplierButton();
    times->SetActive(UIManager::CurrentBuyMultiplierIndex >= 0);
  });
}

Node Side(double x, const Nodes& buttons) {
  return Column(buttons).Width(kSideWidth).Gap(36).Anchor(x, 0).Margin({12, kSideTop, 12, 0});
}

/// They make way for the tutorial's box.
Node SideButtons(Object& manager) {
  const Ref<TutorialManager> tutorial = manager.Get<TutorialManager>();
  const Nodes left = {
      MultiplierButton(*manager.Get<UIManager>()),
      ScreenButton(manager, "BonusButton", "Bonus", "gift", &UIManager::onClickBonus),
      VideoButton("EnergyVideoButton", false),
  };
  const Nodes right = {
      ScreenButton(manager, "ManagersButton", "Managers", "manager", &UIManager::onClickManager),
      ScreenButton(manager, "UpgradesButton", "Upgrades", "upgrade", &UIManager::onClickUpgrades),
      ScreenButton(manager, "CarsButton", "Cars", "swap", &UIManager::onClickCarChanger),
      ScreenButton(manager, "CeoButton", "CEO", "ceo", &UIManager::onClickCEO),
  };
  return Node("SideButtons", {Side(0, left), Side(1, right)}).With<ShownWhile>([tutorial] {
    return tutorial->TutorialHasEnded;
  });
}

/// Rises into place or sinks away; it takes presses only when it is on its way in.
Clip StationFade(bool in) {
  return {0.3, [in](Object& object, double t) {
            const double shown = in ? EaseOut(t) : 1 - EaseOut(t);
            CanvasGroup& group = *object.Get<CanvasGroup>();
            group.catchesClicks = in;
            group.alpha = in ? 1 : std::min(group.alpha, shown);
            object.pose.alpha = in ? shown : 1;
            object.pose.offset.y = 40 * (1 - shown);
          }};
}

/// The train still stands for a second after the departure, but the station is behind it.
class WhileStanding : public Widget {
 public:
  explicit WhileStanding(Ref<CalculationScript> journey) : journey_(journey) {}

  void Affect(Inherited& state) const override { state.interactable &= !journey_->trainStarted; }

 private:
  Ref<CalculationScript> journey_;
};

std::function<bool()> StationAffordable(Object& manager) {
  const Ref<CalculationScript> journey = manager.Get<CalculationScript>();
  return [journey] { return journey->EnergyPoolStorage >= 100; };
}

Node StationButtons(Object& manager) {
  UIManager& ui = *manager.Get<UIManager>();
  const Nodes buttons = {
      SteelButton("SellerButton", "Market", "market").OnClick(ui, &UIManager::onClickSellerPanel),
      SteelButton("StationOfficeBtn", "Office", "office")
          .OnClick(ui, &UIManager::ShowStationOffice)
          .Bind(ui.StationOfficeBtn),
      SteelButton("BuyStationButton", "Buy station", "station")
          .Width(Fill(1.3))
          .OnClick(ui, &UIManager::onClickStationBuy)
          // Short of the energy, a press still asks, and then says that it is lacking.
          .With<UsableWhile>(StationAffordable(manager), UsableWhile::Otherwise::Refusing)
          .Bind(ui.buyStationBtn),
      GreenButton("StationSelectorBtn", "Depart", "depart")
          .Width(Fill(1.1))
          .OnClick(ui, &UIManager::onClickStationSelector),
  };
  for (const Node& button : buttons) LockedByTutorial(manager, button.TextSize(44).Sound("panel"));
  return Row(buttons)
      .Named("StationButtons")
      .Anchor(0.5, 0)
      .Margin({24, kStationRowTop + 6, 24, 0})
      .Gap(16)
      .Setup<CanvasGroup>([](CanvasGroup& group) { group.alpha = 0; })
      .With<WhileStanding>(manager.Get<CalculationScript>())
      .Setup<Animator>([](Animator& animator) {
        animator.OnTrigger("StationButtonON", StationFade(true))
            .OnTrigger("StationButtonOff", StationFade(false));
      })
      .Bind(ui.StationButtons);
}

}  // namespace

Node MainButtons(Object& manager) {
  return Node("MainButtons", {SideButtons(manager), StationButtons(manager)});
}

}  // namespace rv
