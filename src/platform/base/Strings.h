#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

namespace rv {

/// Fills the "{}" or "{0}" places of `pattern`.
template <class... Values>
std::string Format(fmt::format_string<Values...> pattern, Values&&... values) {
  return fmt::vformat(pattern, fmt::make_format_args(values...));
}

inline bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

/// ASCII letters only.
std::string ToLower(std::string_view text);
/// Each word begins with a capital; ASCII letters only.
std::string Capitalised(std::string text);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
/// Keeps empty pieces, the one after a final separator included.
std::vector<std::string> Split(std::string_view text, char separator);
/// Takes one UTF-8 character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text);

}  // namespace rv
