/*
 * Chooses and carries out random actions on a running game. Act rolls for the kind of action and
 * hands it to one method; touches and errands look up the controls within reach anew and work them
 * through a Finger. Counts per kind of control steer later touches, and the steps left of an
 * errand outlast a single action, so waits or interruptions can fall between them. The choices
 * come from the shared Dice, so adding or reordering a draw changes what a seed plays.
 */
#include "stress/Monkey.h"

#include <cctype>

#include "core/gamemanager.h"
#include "journey/CalculationScript.h"
#include "platform/base/Strings.h"
#include "platform/widgets/Controls.h"
#include "ui/UIManager.h"

namespace rv {
namespace {

/// Each step is a part of a control's path. A step that is out of reach is left out.
const std::vector<std::vector<const char*>> kErrands{
    {"/CloseButton", "/StationSelectorBtn", "/NextStationButton", "/DepartButton"},
    {"/CloseButton", "/SellerButton", "/Seller_", "/SellSlider", "/SellButton"},
    {"/CloseButton", "/BuyCarBtn", "/CarTile_", "/BuyButton"},
    {"/CloseButton", "/ContractsButton", "/StartContractBtn", "FinishContractBtn"},
    {"/CloseButton", "/FactoriesButton", "/Factory_", "/UnlockButton", "/UpgradeFactoryButton"},
    {"/CloseButton", "/CarsButton", "/CarChangerPanel/", "/NextCarButton", "/ChangeCarButton"},
    {"/CloseButton", "/CompanyButton", "/SharesTab", "/SellSharesButton", "/ReminderMainButton"},
    {"/CloseButton", "/FleetButton", "/Hours", "/ConfirmTripButton", "/StartTripButton"},
    {"/CloseButton", "/FleetButton", "/ClaimButton", "/ChestArea/Chest_", "/Chest_", "/Chest_",
     "/Chest_", "/Chest_", "/Chest_", "/Chest_", "/Chest_", "/Chest_"},
    {"/CloseButton", "/FleetButton", "/InventoryButton", "/Tile_", "/EquipButton",
     "/ReminderMainButton", "/Tile_", "/SellItemButton", "/ReminderMainButton"},
    {"/CloseButton", "/CeoButton", "/StartComparisonButton", "/ResumeMeetingButton",
     "/ReturnButton", "/StartMeetingButton"},
    {"/CloseButton", "/MenuButton", "/SignInButton", "/YesBtn"},
};

/// The items of a list count as one kind.
std::string KindOf(const Seen<Control>& control) {
  std::string name = control.widget->Owner().name;
  // CarTile_12 becomes CarTile. Without an underscore rfind gives npos, which erase would reject
  // with an exception, so it is limited to the length and nothing is erased.
  name.erase(std::min(name.rfind('_'), name.size()));
  std::erase_if(name, [](unsigned char letter) { return std::isdigit(letter); });
  return name;
}

}  // namespace

void Monkey::Act() {
  ++tally_["actions"];
  // Of 200 rolls, 1 draws, 5 interrupt, 16 wait, 20 fumble, 38 touch and 120 try an errand, which
  // falls back to a touch when it has no step to take.
  const int roll = dice_.Int(0, 200);
  if (roll < 1) {
    Draw();
  } else if (roll < 6) {
    Interrupt();
  } else if (roll < 22) {
    device_.Run(dice_.Magnitude(0.02, 12));
  } else if (roll < 42) {
    Fumble();
  } else if (roll < 80 || !RunErrand()) {
    Touch();
  }
  // A tap may have quit the game, and the next action needs a running one.
  if (device_.engine().HasQuit()) device_.Restart(TimeAway());
}

std::vector<Seen<Control>> Monkey::WithinReach() {
  auto controls = device_.finger().Controls();
  std::erase_if(controls, [](const Seen<Control>& control) { return !control.spot; });
  return controls;
}

void Monkey::Touch() {
  const auto controls = WithinReach();
  if (controls.empty()) return device_.Run(1);
  const auto& one = dice_.Pick(controls);
  const auto& other = dice_.Pick(controls);
  // The less used of two random picks wins, and the first on a tie: with 3 and 5 uses it is the
  // one with 3.
  Use(uses_[KindOf(one)] <= uses_[KindOf(other)] ? one : other);
}

// Takes one step at most per call. Steps that fit no control are used up on the way, so an errand
// may end without a tap, and then false sends Act on to Touch.
bool Monkey::RunErrand() {
  if (errand_.empty() && dice_.OneIn(6)) errand_ = dice_.Pick(kErrands);
  if (errand_.empty()) return false;
  const auto controls = WithinReach();
  while (!errand_.empty()) {
    const char* step = errand_.front();
    errand_ = errand_.subspan(1);
    auto fitting = controls;
    std::erase_if(fitting, [step](const auto& control) { return !Contains(control.path, step); });
    if (fitting.empty()) continue;
    dice_.OneIn(2) ? Use(dice_.Pick(fitting)) : TapEach(fitting);
    device_.Run(UIManager::IsInSignInState() ? 2 : 0.3);
    return true;
  }
  return false;
}

void Monkey::Use(const Seen<Control>& control) {
  const std::string kind = KindOf(control);
  // Counted even when the control is not usable, so that dead controls lose their preference too.
  ++uses_[kind];
  if (control.widget->Usable()) ++tally_["used " + kind];
  const bool slides = !dynamic_cast<const Button*>(control.widget);
  Finger finger = device_.finger();
  finger.Press(*control.spot);
  if (slides) {
    // Drags sideways to any column, at the height where it was pressed.
    finger.Move({AnyPixel().x, control.spot->y});
    device_.Run(dice_.Magnitude(0.02, 2));
  }
  finger.Release();
  // A second tap may come before the first has had its effect.
  if (dice_.OneIn(10)) finger.TapAt(*control.spot);
  if (dice_.OneIn(2)) device_.Run(0.2);
}

/// Twice over, as a chest's cards ask: one tap turns a card, and another takes it.
void Monkey::TapEach(const std::vector<Seen<Control>>& controls) {
  for (int pass = controls.size() > 1 ? 2 : 1; pass > 0; --pass) {
    for (const Seen<Control>& control : controls) device_.finger().TapAt(*control.spot);
    device_.Run(0.6);
  }
}

Vec2 Monkey::AnyPixel() {
  const View& view = device_.engine().host.view;
  // Reaches 20 pixels beyond the edges: a width of 400 gives -20 to 419.
  return {dice_.Int(-20, view.width + 20), dice_.Int(-20, view.height + 20)};
}

/// A tap on nothing in particular, a turn of the wheel, or a fling.
void Monkey::Fumble() {
  Finger finger = device_.finger();
  const Vec2 from = AnyPixel();
  if (dice_.OneIn(4)) return finger.TapAt(from);
  if (dice_.OneIn(3)) {
    device_.engine().pointer.Queue({PointerEvent::Kind::Wheel, from, dice_.Float(-9, 9)});
    return device_.Run(0.1);
  }
  const Vec2 to = AnyPixel();
  finger.Press(from);
  finger.Move((from + to) * 0.5);
  finger.Move(to);
  finger.Release();
}

void Monkey::Draw() {
  ++tally_["frames drawn"];
  View& view = device_.engine().host.view;
  view = {dice_.Int(1, 400), dice_.Int(1, 700)};
  device_.engine().Draw();
  view = {};
}

void Monkey::Interrupt() {
  // The three branches are equally likely: a third, then half of the remaining two thirds, then
  // the rest.
  if (dice_.OneIn(3)) {
    ++tally_["kills"];
    device_.Crash(TimeAway());
  } else if (dice_.OneIn(2)) {
    ++tally_["quits"];
    device_.Restart(TimeAway());
  } else {
    ++tally_["pauses"];
    device_.engine().Pause();
    device_.host.clock->Advance(TimeAway());
    // The clock has already moved on during the pause, so this crash adds no time of its own.
    dice_.OneIn(4) ? device_.Crash(0) : device_.engine().Resume();
  }
}

/// Often ends about the time of the arrival; sometimes the clock has been set back.
double Monkey::TimeAway() {
  constexpr double kMonth = 30 * 86400;
  const double tripLeft = gamemanager::Calculations->TrainTimeRemaining();
  // With 600 s left, a draw of 10 comes back 10 s before the arrival and a draw of -2 comes back 2
  // s after it.
  if (dice_.OneIn(3)) return std::clamp(tripLeft - dice_.Float(-2, 15), 0.0, kMonth);
  if (dice_.OneIn(5)) return 0;
  return dice_.Magnitude(1, kMonth) * (dice_.OneIn(10) ? -1 : 1);
}

}  // namespace rv
