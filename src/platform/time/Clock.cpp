/*
 * Converts instants between ticks, Unix seconds, text and a 64-bit binary form, and reads the
 * system's clock. Dates built from seconds go through Plus, which keeps them between tick 0 and
 * kLastTick. The C library's calendar functions work in whole seconds, so ToText drops any
 * fraction.
 */
#include "platform/time/Clock.h"

#include <chrono>
#include <ctime>

#include "platform/base/Maths.h"
#include "platform/base/Strings.h"

namespace rv {
namespace {

constexpr std::int64_t kUnixEpoch = 621'355'968'000'000'000;
constexpr std::int64_t kLastTick = 3'155'378'975'999'999'999;
constexpr std::int64_t kTickBits = (std::int64_t{1} << 62) - 1;

std::time_t UnixSeconds(DateTime at) { return (at.ticks - kUnixEpoch) / DateTime::kTicksPerSecond; }

}  // namespace

DateTime DateTime::FromUnixSeconds(double seconds) { return DateTime{kUnixEpoch}.Plus(seconds); }

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  std::tm fields{};
  const std::string whole(text);
  // strptime needs a terminated string, hence the copy, and returns where it stopped: anything
  // left after the Z is refused.
  const char* end = strptime(whole.c_str(), "%Y-%m-%dT%H:%M:%SZ", &fields);
  if (!end || *end != '\0') return std::nullopt;
  return FromUnixSeconds(static_cast<double>(timegm(&fields)));
}

std::optional<DateTime> DateTime::FromBinary(std::int64_t binary) {
  // Drops the top two bits, so the mark set by ToBinary goes and the ticks cannot be negative; 62
  // bits can still exceed kLastTick.
  const std::int64_t ticks = binary & kTickBits;
  if (ticks > kLastTick) return std::nullopt;
  return DateTime{ticks};
}

std::int64_t DateTime::ToBinary() const { return ticks | std::numeric_limits<std::int64_t>::min(); }

std::string DateTime::ToText() const {
  const std::time_t seconds = UnixSeconds(*this);
  std::tm at{};
  gmtime_r(&seconds, &at);
  return Format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", at.tm_year + 1900, at.tm_mon + 1,
                at.tm_mday, at.tm_hour, at.tm_min, at.tm_sec);
}

DateTime DateTime::Plus(double seconds) const {
  const auto change = Saturate<std::int64_t>(std::round(seconds * kTicksPerSecond));
  // Limits the change, not the sum, so that the addition cannot overflow: at 30,000,000 ticks, a
  // change of -50,000,000 is cut to -30,000,000 and gives tick 0.
  return {ticks + std::clamp(change, -ticks, kLastTick - ticks)};
}

double DateTime::SecondsSince(DateTime earlier) const {
  // Subtracts as integers first, since a double cannot hold every present-day tick count exactly.
  return static_cast<double>(ticks - earlier.ticks) / kTicksPerSecond;
}

DateTime SystemClock::Now() const {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return DateTime::FromUnixSeconds(std::chrono::duration<double>(sinceEpoch).count());
}

int SystemClock::UtcOffset(DateTime at) const {
  const std::time_t seconds = UnixSeconds(at);
  std::tm local{};
  return localtime_r(&seconds, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

}  // namespace rv
