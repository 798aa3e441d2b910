#pragma once

#include <span>

#include "stress/Device.h"
#include "stress/Dice.h"
#include "stress/Tally.h"

namespace rv {

/// Works a running game at random. So as to get deep into it, it prefers the controls that it has
/// used least, and now and then sets out on an errand, from which it is easily distracted.
class Monkey {
 public:
  Monkey(Device& device, Dice& dice, Tally& tally) : device_(device), dice_(dice), tally_(tally) {}

  /// One tap, drag, wait, drawn frame or interruption.
  void Act();

 private:
  void Touch();
  bool RunErrand();
  void Use(const Seen<Control>& control);
  void TapEach(const std::vector<Seen<Control>>& controls);
  std::vector<Seen<Control>> WithinReach();
  void Fumble();
  Vec2 AnyPixel();
  void Draw();
  void Interrupt();
  double TimeAway();

  Device& device_;
  Dice& dice_;
  Tally& tally_;
  /// Uses of each kind of control.
  Tally uses_;
  /// The steps that are left.
  std::span<const char* const> errand_;
};

}  // namespace rv
