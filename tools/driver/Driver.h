#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "driver/Finger.h"

namespace rv {

/// Carries out the commands of a driver script.
class Driver {
 public:
  struct Answer {
    bool ok;
    /// One line of JSON.
    std::string text;
  };

  /// For screenshots, the engine's surface must be an ImageSurface.
  Driver(Engine& engine, std::uint64_t seed)
      : finger(engine), engine_(engine), monkeyRandom_(~seed) {}

  /// A line that is empty or begins with # is no command.
  static bool IsCommand(std::string_view line);
  /// A command also fails when the game faults while it runs.
  Answer Execute(std::string_view line);
  bool Killed() const { return killed_; }

  Finger finger;

 private:
  using Words = std::vector<std::string>;

  void Run(const Words& words);
  void Expect(const std::string& target, const std::string& text);
  void Shoot(const std::string& file);

  Engine& engine_;
  RandomSource monkeyRandom_;
  std::size_t faultsTold_ = 0;
  bool killed_ = false;
};

}  // namespace rv
