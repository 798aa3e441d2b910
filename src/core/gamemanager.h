#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/Declarations.h"
#include "platform/base/Color.h"
#include "platform/scene/Event.h"
#include "platform/scene/Object.h"
#include "platform/scene/PerScene.h"

namespace rv {

/// The hub: the game's shared state, its registries and its events.
class gamemanager : public Component {
 public:
  // State, registries and events.

  // End of: State, registries and events.

  // Money and counters.

  // End of: Money and counters.

  // Number texts.

  // End of: Number texts.

  // Lifecycle and station stop.

  // End of: Lifecycle and station stop.

  // Car views.

  static void FetchCarImages();
  static void DisableCarSelectedBox();
  static void updateUpgradesHolder();
  static void ShowModifiedProperties();

  // Factories.

  // End of: Factories.

  // Goods and trade.

  // End of: Goods and trade.

  // Company value, shares, offices and stations.

  // End of: Company value, shares, offices and stations.

  // Contracts.

  // End of: Contracts.
};

}  // namespace rv
