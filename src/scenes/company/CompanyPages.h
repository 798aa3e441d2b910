#pragma once

#include "core/Declarations.h"
#include "scenes/kit/Node.h"

// The contents of the company screen's tabs. Each fills its page.
namespace rv {

Node ValuesPage(UIManager& ui);
Node SharesPage(UIManager& ui);
Node AcceptedContractsPage();

}  // namespace rv
