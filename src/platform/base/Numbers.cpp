/*
 * Turns numbers into text and back without asking the locale. FormatN rounds to a string of bare
 * digits first and then sets sign, commas and point by position; FormatCurrency builds on its
 * result. The parsers for numbers share one template that accepts a text only as a whole.
 */
#include "platform/base/Numbers.h"

#include <array>
#include <charconv>
#include <cmath>

#include "platform/base/Strings.h"

namespace rv {
namespace {

// Indexed by the number of decimals; at() throws for one outside 0 to 6.
constexpr std::array<double, 7> kPowersOfTen{1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};

std::string NotFinite(double value) {
  return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
}

/// The digits of `size` times ten to the `decimals`, rounded to a whole number.
std::string ScaledDigits(double size, int decimals) {
  const double scaled = std::round(size * kPowersOfTen.at(decimals));
  // Below this limit the whole number is exact and fits 64 bits. Larger ones, and products that
  // overflowed to infinity, are printed from `size` itself with the point removed.
  if (scaled < 1e15) return std::to_string(static_cast<std::int64_t>(scaled));
  return ReplaceAll(Format("{:.{}f}", size, decimals), ".", "");
}

std::string Significant(double value, int digits) {
  if (!std::isfinite(value)) return NotFinite(value);
  // Negative zero equals zero too, so it gives "0" and not "-0".
  return value == 0 ? "0" : Format("{:.{}G}", value, digits);
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  text = Trim(text);
  // from_chars takes no plus sign, so one is dropped; "+-5" keeps its plus and fails.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  // Stopping before the end refuses "12px"; empty and out-of-range texts are refused through the
  // error code.
  if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::string FormatN(double value, int decimals) {
  if (!std::isfinite(value)) return NotFinite(value);
  std::string digits = ScaledDigits(std::abs(value), decimals);
  // What rounds to zero loses its sign: -0.001 with 2 decimals is "0.00".
  std::string text = value < 0 && digits != "0" ? "-" : "";
  const auto places = static_cast<std::size_t>(decimals);
  // Leaves at least one digit before the point: 0.05 with 2 decimals has the digits "5", padded to
  // "005".
  if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
  const std::size_t whole = digits.size() - places;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i == whole) text += '.';
    // For 12345.67 `whole` is 5, so the comma comes before index 2, where three whole digits
    // remain: "12,345.67".
    if (i > 0 && i < whole && (whole - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  return text;
}

std::string FormatCurrency(double value) {
  std::string text = FormatN(value, 2);
  // The dollar sign goes after a minus: -1234.5 becomes "-$1,234.50".
  text.insert(text.starts_with('-') ? 1 : 0, 1, '$');
  return text;
}

std::string FormatGeneral(double value) { return Significant(value, 15); }
std::string FormatGeneral(float value) { return Significant(value, 7); }

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<std::int64_t> ParseInt64(std::string_view text) { return Parse<std::int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }

std::optional<bool> ParseBool(std::string_view text) {
  const std::string word = ToLower(Trim(text));
  if (word != "true" && word != "false") return std::nullopt;
  return word == "true";
}

}  // namespace rv
