#pragma once

#include <string>

#include "platform/base/Strings.h"

namespace rv::Log {

enum class Level { Debug, Info, Warning, Error };

/// Starts a size-capped file; until then lines are dropped. Throws when it cannot be written.
void Open(const std::string& file);
/// Opens the file by its name again, after it was deleted or moved away with its folder.
void Reopen();
void Write(Level level, const std::string& line);
/// True when RAILVAULT_DEBUG is set in the environment.
bool KeepsDebugLines();

/// For lines written many times a second: costs nothing unless they are asked for.
template <class... Values>
void Debug(fmt::format_string<Values...> pattern, Values&&... values) {
  if (KeepsDebugLines()) Write(Level::Debug, Format(pattern, std::forward<Values>(values)...));
}
template <class... Values>
void Info(fmt::format_string<Values...> pattern, Values&&... values) {
  Write(Level::Info, Format(pattern, std::forward<Values>(values)...));
}
template <class... Values>
void Warning(fmt::format_string<Values...> pattern, Values&&... values) {
  Write(Level::Warning, Format(pattern, std::forward<Values>(values)...));
}
template <class... Values>
void Error(fmt::format_string<Values...> pattern, Values&&... values) {
  Write(Level::Error, Format(pattern, std::forward<Values>(values)...));
}

}  // namespace rv::Log
