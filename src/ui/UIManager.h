#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/Declarations.h"
#include "platform/scene/Event.h"
#include "platform/scene/Object.h"
#include "platform/scene/PerScene.h"

namespace rv {
inline namespace RezizadeVazuruRur {

/// The interface controller: which screen is open, and what each one shows.
class UIManager : public Component {
 public:
  // Start-up and top bar.

  // End of: Start-up and top bar.

  // Screen states and navigation.

  // End of: Screen states and navigation.

  // Tutorial box.

  // End of: Tutorial box.

  // Arrival rewards.

  // End of: Arrival rewards.

  // Car selection, car changer and upgrade stars.

  // End of: Car selection, car changer and upgrade stars.

  // Sellers and stock views.

  // End of: Sellers and stock views.

  // Contracts screen.

  // End of: Contracts screen.

  // Company screen and offices.

  // End of: Company screen and offices.

  // Fleet screen and staff card.

  // End of: Fleet screen and staff card.
};

}  // namespace RezizadeVazuruRur
}  // namespace rv
