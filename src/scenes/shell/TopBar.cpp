#include "core/gamemanager.h"
#include "journey/CalculationScript.h"
#include "scenes/Screens.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/ShownWhile.h"
#include "scenes/shell/Locking.h"
#include "ui/UIManager.h"

namespace rv {

using namespace theme;

namespace {

Node EnergyPill(CalculationScript& journey) {
  const Node amount = Text("EnergyBankText", "0")
                          .TextFont(Font::Bold)
                          .TextSize(46)
                          .Wrapped()
                          .Height(Fill())
                          .Setup<Animator>([](Animator& it) { it.OnTrigger("Flash", Flash()); })
                          .Bind(journey.poolStorageRemaining);
  return Row({Icon("bolt", 60).Tint(kEnergy), amount})
      .Named("EnergyBank")
      .Size(300, 104)
      .Padding({18, 0, 24, 0})
      .Gap(2)
      .Ground(kPanel, kRound)
      .Edge(kEdge, 4);
}

Node Money(UIManager& ui, CalculationScript& journey) {
  const Ref<Label>& eps = ui.EPSText;
  return Column({
                    Figure("BalanceText")
                        .Height(116)
                        .Bind(ui.CurrentBalanceText)
                        .Bind(journey.mainBalance),
                    Stack({
                              Caption("EPSText").TextSize(42).Bind(ui.EPSText),
                              Caption("PausedText", "Production rests at the station")
                                  .TextSize(40)
                                  .With<ShownWhile>([&eps] { return !eps->Enabled(); }),
                          })
                        .Height(56),
                })
      .Gap(0);
}

/// The first tip speaks of buying, so it waits until the train has left its first station.
Node TipLine(UIManager& ui, Ref<TutorialManager> tutorial) {
  const Node text = Text("TipText").TextSize(38).Width(Fit()).Bind(ui.TipText);
  return Row({Icon("info", 44), text})
      .Named("TipLine")
      .Size(Fit(), 68)
      .Gap(12)
      .Padding({18, 0, 28, 0})
      .Ground(kInk.WithAlpha(0.78), kRound)
      .Floating(0.5, 1, {0, 80})
      .With<ShownWhile>([&ui, tutorial] {
        return !ui.TipText->text.empty() && !tutorial->IsInPhase(TutorialPhase::SelectDestination);
      });
}

}  // namespace

Node TopBar(Object& manager) {
  UIManager& ui = *manager.Get<UIManager>();
  CalculationScript& journey = *manager.Get<CalculationScript>();
  const Node menu = RoundButton("MenuButton", "menu").OnClick(gamemanager::ShowOptions);
  return Row({
                 EnergyPill(journey),
                 Money(ui, journey),
                 // The margin keeps the balance near the middle.
                 LockedByTutorial(manager, menu).Margin({110, 0, 0, 0}),
                 Node().Height(6).Floating(0.5, 1).Ground(kBrassEdge),
                 TipLine(ui, manager.Get<TutorialManager>()),
             })
      .Named("TopBar")
      .Height(kTopBarHeight)
      .Anchor(0.5, 0)
      .Padding(32, 0)
      .Gap(16)
      .Ground(kInk, Color::Rgb(0x1C2328), 0)
      .Blocking();
}

}  // namespace rv
