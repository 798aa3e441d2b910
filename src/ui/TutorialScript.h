#pragma once

#include <span>
#include <string_view>

#include "core/Declarations.h"

namespace rv {

struct PhaseScript {
  /// A line names its speaker with "Manager: " or "Player: ", or else keeps the last one.
  std::span<const std::string_view> lines;
  /// The locked control that the phase's action needs, if any.
  std::string_view UIbuttonName;
  /// Seconds from the action to the next phase.
  float delay;
};

const PhaseScript& ScriptOf(TutorialPhase phase);

}  // namespace rv
