/*
 * Changes, cuts and decodes text held as bytes. Letter case is changed for ASCII alone, which
 * leaves the bytes of longer UTF-8 characters as they are; TakeCharacter is the one place that
 * decodes them.
 */
#include "platform/base/Strings.h"

#include <bit>

namespace rv {

std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& letter : lower) {
    if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
  }
  return lower;
}

std::string Capitalised(std::string text) {
  char before = ' ';
  for (char& letter : text) {
    // Only a space begins a word, so "new-york city" becomes "New-york City".
    if (before == ' ' && letter >= 'a' && letter <= 'z') {
      letter = static_cast<char>(letter - 'a' + 'A');
    }
    before = letter;
  }
  return text;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  // The result points into the caller's text and must not outlive it.
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // An empty `from` is found at every position, so the loop would not end.
  if (from.empty()) return text;
  // The search goes on behind the inserted text, so replacing "a" by "aa" ends.
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (auto at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
    pieces.emplace_back(text.substr(0, at));
    text.remove_prefix(at + 1);
  }
  pieces.emplace_back(text);
  return pieces;
}

char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  const auto length = static_cast<std::size_t>(std::countl_one(lead));
  // A stray continuation byte, or a character cut off by the end, costs one byte and gives '?', so
  // a loop over the text still moves on.
  if (length < 2 || length > 4 || length > text.size()) {
    text.remove_prefix(1);
    return length == 0 ? lead : U'?';
  }
  // Keeps the lead byte's own bits: for C3 A9 that is 3, and 3 << 6 | 29 (hex) gives E9.
  char32_t character = lead & (0x7F >> length);
  for (const char next : text.substr(1, length - 1)) character = character << 6 | (next & 0x3F);
  text.remove_prefix(length);
  return character;
}

}  // namespace rv
