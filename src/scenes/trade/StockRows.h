#pragma once

#include <vector>

#include "platform/widgets/Label.h"
#include "scenes/kit/Node.h"

namespace rv {

/// A grid with a cell for each good: its picture, its name and its "StockValue". The cells' name
/// labels are appended to `rows`, which UIManager::ShowPoolProducts fills. It is as tall as its
/// cells need, so it goes into a scrolling list; a cell should be at least 400 units wide.
Node StockRows(std::vector<Ref<Label>>& rows, int columns);

}  // namespace rv
