/*
 * Reads JSON through nlohmann's parser into the program's own value type, and writes it by
 * appending to a string. Reading checks the depth first and then copies the tree recursively.
 * Writing keeps one flag, which says whether the next token needs a comma before it; names, values
 * and opening brackets go through Token, which reads and sets it.
 */
#include "platform/data/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace rv {
namespace {

using Document = nlohmann::ordered_json;

constexpr int kDeepest = 32;

// Calls itself for each level; Parse has bounded the depth before, and so the stack this takes.
JsonValue Convert(const Document& from) {
  if (from.is_object()) {
    JsonValue::Members members;
    for (const auto& [name, member] : from.items()) members.emplace_back(name, Convert(member));
    return {std::move(members)};
  }
  if (from.is_array()) {
    JsonValue::Array elements;
    for (const Document& element : from) elements.push_back(Convert(element));
    return {std::move(elements)};
  }
  if (from.is_string()) return {from.get<std::string>()};
  if (from.is_boolean()) return {from.get<bool>()};
  // Null ends up here and gives a default value, which holds nullptr.
  if (!from.is_number()) return {};
  const double real = from.get<double>();
  // A 64-bit signed number ends just below 2^63, so whole numbers whose double reaches that are
  // kept as doubles.
  if (from.is_number_float() || real >= 0x1p63) return {real};
  return {from.get<std::int64_t>()};
}

template <class Real>
std::string RealText(Real number) {
  constexpr Real kLargest = std::numeric_limits<Real>::max();
  const Real finite = std::isnan(number) ? 0 : std::clamp(number, -kLargest, kLargest);
  char digits[32];
  const auto form = std::abs(finite) < 1e15 && (std::abs(finite) >= 1e-5 || finite == 0)
                        ? std::chars_format::fixed
                        : std::chars_format::scientific;
  std::string text(digits, std::to_chars(digits, std::end(digits), finite, form).ptr);
  // Fixed form writes one as "1"; the added ".0" makes Parse read it back as a double.
  if (text.find_first_of(".e") == std::string::npos) text += ".0";
  return text;
}

bool NeedsNoEscape(std::string_view text) {
  for (const char letter : text) {
    // Bytes of longer UTF-8 characters fail here whether char is signed or not: they are below ' '
    // or above '~'.
    if (letter < ' ' || letter > '~' || letter == '"' || letter == '\\') return false;
  }
  return true;
}

}  // namespace

std::optional<JsonValue> JsonValue::Parse(std::string_view text) {
  bool tooDeep = false;
  const auto watchDepth = [&tooDeep](int depth, Document::parse_event_t, Document&) {
    tooDeep = tooDeep || depth > kDeepest;
    return !tooDeep;
  };
  const Document document = Document::parse(text, watchDepth, false);
  // A branch dropped by the callback need not discard the document, so the flag is tested as well.
  if (tooDeep || document.is_discarded()) return std::nullopt;
  return Convert(document);
}

void JsonWriter::Open(char bracket) {
  Token({&bracket, 1});
  // Token may have put a comma before the bracket; the first element inside gets none.
  needsComma_ = false;
}

void JsonWriter::Close(char bracket) {
  // Goes past Token, since no comma may stand before a closing bracket.
  text += bracket;
  needsComma_ = true;
}

void JsonWriter::Name(std::string_view name) {
  Text(name);
  text += ':';
  needsComma_ = false;
}

void JsonWriter::Text(std::string_view value) {
  if (!NeedsNoEscape(value)) {
    // Bytes that are not valid UTF-8 are replaced; by default dump would throw.
    return Token(Document(value).dump(-1, ' ', false, Document::error_handler_t::replace));
  }
  Token("\"");
  text += value;
  text += '"';
}

void JsonWriter::Number(int number) { Token(std::to_string(number)); }
void JsonWriter::Number(float number) { Token(RealText(number)); }
void JsonWriter::Number(double number) { Token(RealText(number)); }

void JsonWriter::Token(std::string_view token) {
  if (needsComma_) text += ',';
  text += token;
  needsComma_ = true;
}

}  // namespace rv
