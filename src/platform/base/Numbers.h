#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers as text. The game speaks English, so these always use a decimal point and group
// thousands with commas, whatever the device's language.
namespace rv {

/// "N0", "N1", "N2": grouped, with exactly that many decimals (0 to 6); halves round away from 0.
std::string FormatN(double value, int decimals);
/// "C": $1,234.50
std::string FormatCurrency(double value);
/// No grouping and no trailing zeros: up to 15 significant digits, or 7 in single precision.
std::string FormatGeneral(double value);
std::string FormatGeneral(float value);

// Each takes the whole text, blanks around it aside; a real number must be finite.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "True" or "False" in any letter case.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace rv
