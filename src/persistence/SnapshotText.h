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

/// Compact JSON.
std::string WriteSnapshot(SaveManager snapshot);
/// Throws SaveError unless the text is a whole snapshot that passes CheckSnapshot.
SaveManager ReadSnapshot(std::string_view text);
/// Throws SaveError when a key, an index or a count is not one that the game can hold.
void CheckSnapshot(const SaveManager& snapshot);
/// The instant in a text of DateTime::ToBinary; nothing when it is not one.
std::optional<DateTime> ParseSavedDate(std::string_view text);

}  // namespace rv
