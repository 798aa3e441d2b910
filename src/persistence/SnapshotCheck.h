#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "persistence/SaveManager.h"

namespace rv {

/// Says what is wrong with saved data, and where.
struct SaveError : std::runtime_error {
  using runtime_error::runtime_error;
};

// Each throws SaveError when a key, an index or a count is not one that the game can hold.

void CheckSnapshot(const SaveManager& snapshot);
void CheckCard(const SaveManagerRewardItem& card);
void CheckItem(const SaveManagerRewardItem& item);
void CheckGood(const std::string& name);
void Within(std::string_view what, double value, double least, double most);

}  // namespace rv
