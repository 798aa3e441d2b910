#pragma once

#include <string>

#include "scenes/kit/Node.h"

namespace rv {

/// Opens the inventory on the character of that rank: "FleetDirector", "StaffDirector" or "CEO".
/// It is named "InventoryButton", and is 380 units wide unless told otherwise.
Node InventoryButton(Object& manager, std::string rank);

}  // namespace rv
