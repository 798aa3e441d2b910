#pragma once

#include <string>
#include <string_view>

#include "persistence/SnapshotCheck.h"

namespace rv {

/// Compact JSON.
std::string WriteSnapshot(SaveManager snapshot);
/// Throws SaveError unless the text is a whole snapshot that passes CheckSnapshot.
SaveManager ReadSnapshot(std::string_view text);
/// The instant in a text of DateTime::ToBinary; nothing when it is not one.
std::optional<DateTime> ParseSavedDate(std::string_view text);

}  // namespace rv
