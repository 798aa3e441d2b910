/*
 * Turns amounts of money and goods into short display texts, and holds small helpers for trimming
 * text, reading colours and working out percentages. The formatters lead to Shortened, which picks
 * one of three ranges: a plain figure, thousands marked K, or a larger unit looked up by UnitOf.
 * What differs between them is the figure writer handed in for each range. The larger units come
 * from the shared currencyArray, so the texts depend on what it holds at the time of the call.
 */
#include <charconv>
#include <cmath>

#include "core/gamemanager.h"
#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"

namespace rv {
namespace {

/// Null up to 999,999, and while no units are loaded.
const CurrencyItem* UnitOf(double value) {
  // Written as a negated comparison so that NaN also ends here and never reaches the logarithm.
  if (!(value > 999'999)) return nullptr;
  const auto& units = gamemanager::currencyArray;
  // The entries must be in ascending order of keyVal, which is compared with the base-10
  // logarithm. The entry wanted is the last one not above it: 2,500,000 gives about 6.4, so
  // between keys 6 and 9 the one with 6 is taken.
  const auto above = std::ranges::upper_bound(units, std::log10(value), std::less<double>(),
                                              &CurrencyItem::keyVal);
  return above == units.begin() ? nullptr : &*std::prev(above);
}

// Both ends are exclusive. 999 is written plainly, and so is 999,999, which UnitOf turns down too.
bool InThousands(double value) { return value > 999 && value < 999'999; }

/// The pattern of the whole family: each argument writes the figure of one range of values.
template <class Plain, class Thousands, class Units>
std::string Shortened(double value, Plain plain, Thousands thousands, Units units) {
  if (InThousands(value)) return thousands(value / 1000) + "K";
  const CurrencyItem* unit = UnitOf(value);
  return unit ? units(value / unit->expVal) + " " + unit->currencyName : plain(value);
}

std::string Whole(double value) { return FormatN(value, 0); }
std::string Tenths(double value) { return FormatN(value, 1); }
std::string Hundredths(double value) { return gamemanager::TrimFractions(FormatN(value, 2)); }

}  // namespace

std::string gamemanager::FormatNumber(double NumberToFormat) {
  // Amounts below 1, zero and negative ones included, skip the ranges altogether.
  if (NumberToFormat < 1) return FormatGeneral(NumberToFormat);
  return Shortened(
      NumberToFormat, FormatCurrency, [](double thousands) { return "$" + Hundredths(thousands); },
      [](double units) { return TrimFractions(FormatCurrency(units)); });
}

std::string gamemanager::FormatNumberWithOneDecimal(double NumberToFormat) {
  if (NumberToFormat < 1) return FormatGeneral(NumberToFormat);
  return Shortened(
      NumberToFormat, FormatCurrency, [](double thousands) { return "$" + Tenths(thousands); },
      Tenths);
}

std::string gamemanager::FormatNumberWithoutCurrency(double NumberToFormat) {
  return Shortened(NumberToFormat, Whole, Hundredths, Hundredths);
}

std::string gamemanager::FormatNumberForCrafts(double NumberToFormat) {
  // A fraction under a hundredth is dropped below 999, so 12.004 is written whole while 12.5 keeps
  // its tenth.
  const bool nearlyWhole = NumberToFormat < 999 && std::fmod(NumberToFormat, 1) < 0.01f;
  // Whole thousands lose the decimal: 5000 becomes 5K, but 5200 becomes 5.2K.
  const bool wholeThousands = std::fmod(NumberToFormat, 1000) == 0;
  return Shortened(NumberToFormat, nearlyWhole ? Whole : Tenths, wholeThousands ? Whole : Tenths,
                   Tenths);
}

std::string gamemanager::FormatNumberWithoutDecimals(double NumberToFormat) {
  return "$" + FormatNumberWithoutDecimalAndCurrency(NumberToFormat);
}

std::string gamemanager::FormatNumberWithoutDecimalAndCurrency(double NumberToFormat) {
  return Shortened(NumberToFormat, Whole, Whole, Whole);
}

std::string gamemanager::FormatNumberForContractReward(double NumberToFormat) {
  return UnitOf(NumberToFormat) ? FormatNumber(NumberToFormat)
                                : FormatNumberWithoutDecimals(NumberToFormat);
}

std::string gamemanager::TrimFractions(std::string value) {
  if (value.size() > 4 && value.ends_with(".00")) value.resize(value.size() - 3);
  return value;
}

std::string gamemanager::TrimFractions(std::string value, int charLength) {
  // The clamp keeps the subtraction below from wrapping round when charLength is negative or
  // longer than the text.
  const auto tail = std::clamp<std::ptrdiff_t>(charLength, 0, std::ssize(value));
  if (value.size() > 4 && value.find(":00", value.size() - tail) != std::string::npos) {
    value.resize(value.size() - 4);
  }
  return value;
}

Color gamemanager::HexToColor(std::string hex) {
  hex = ReplaceAll(ReplaceAll(std::move(hex), "0x", ""), "#", "");
  if (hex.size() < 6) return kWhite;
  // Any length but eight is cut to six digits and made opaque, so FFD8C3 is read as FFD8C3FF.
  if (hex.size() != 8) hex = hex.substr(0, 6) + "FF";
  std::uint32_t rgba = 0;
  for (std::size_t at = 0; at < hex.size(); at += 2) {
    const std::string_view pair = Trim(std::string_view(hex).substr(at, 2));
    std::uint8_t byte = 0;
    const auto [end, error] = std::from_chars(pair.data(), pair.data() + pair.size(), byte, 16);
    // Parsing stops at the first character that is not a hex digit, so a pair such as FG is caught
    // only by comparing the end.
    if (error != std::errc() || end != pair.data() + pair.size()) return kWhite;
    rgba = rgba << 8 | byte;
  }
  return Color::Rgba(rgba);
}

double gamemanager::CalculatePercentage(float percentageNumber, float PercentageValue) {
  return percentageNumber / 100 * PercentageValue;
}

double gamemanager::CalculatePercentage(double percentageNumber, double PercentageValue) {
  return percentageNumber / 100 * PercentageValue;
}

}  // namespace rv
