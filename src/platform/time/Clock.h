#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rv {

/// An instant of universal time, from year 1 to year 9999.
struct DateTime {
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;

  /// Units of 100 ns since 1 January of year 1.
  std::int64_t ticks = 0;

  static DateTime FromUnixSeconds(double seconds);
  /// "2027-01-01T00:00:00Z"
  static std::optional<DateTime> Parse(std::string_view text);
  /// Nothing when the number lies outside the range of dates.
  static std::optional<DateTime> FromBinary(std::int64_t binary);

  /// The 64-bit form of a local reading: the ticks, with the top bit set.
  std::int64_t ToBinary() const;
  std::string ToText() const;
  DateTime Plus(double seconds) const;
  double SecondsSince(DateTime earlier) const;

  auto operator<=>(const DateTime&) const = default;
};

/// Where the engine reads the date from.
class ClockSource {
 public:
  virtual ~ClockSource() = default;
  virtual DateTime Now() const = 0;
  /// Seconds by which local time is ahead of universal time at that instant.
  virtual int UtcOffset(DateTime) const { return 0; }
  /// Told of all time that the engine runs through.
  virtual void Advance(double /*seconds*/) {}
};

class SystemClock : public ClockSource {
 public:
  DateTime Now() const override;
  int UtcOffset(DateTime at) const override;
};

/// Moves only with the simulation; its local time is universal time.
class SimulatedClock : public ClockSource {
 public:
  explicit SimulatedClock(DateTime start) : start_(start) {}
  DateTime Now() const override { return start_.Plus(elapsed_); }
  void Advance(double seconds) override { elapsed_ += seconds; }

 private:
  DateTime start_;
  double elapsed_ = 0;
};

/// The running engine's clock.
namespace Clock {
DateTime Now();
/// The number of the local calendar day on which the instant falls.
int LocalDay(DateTime at);
}  // namespace Clock

}  // namespace rv
