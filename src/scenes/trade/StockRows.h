#pragma once

#include <vector>

#include "platform/widgets/Label.h"
#include "scenes/kit/Node.h"

namespace rv {

/// A grid with a cell for each good: its picture, its name and its "StockValue". The cells' name
/// labels are appended to `rows`, which UIManager::ShowPoolProducts fills. It is as tall as its
/// cells need, so it goes into a scrolling list; a cell should be at least 400 units wide, or take
/// a smaller `picture` to leave its count the room of one line.
Node StockRows(std::vector<Ref<Label>>& rows, int columns, double picture = 108);

}  // namespace rv
