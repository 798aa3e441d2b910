#pragma once

#include <string>

namespace rv {

class LoadPlayerDataPrefs {
 public:
  /// Restores every section of the loaded snapshot but the journey, or sets up a new game.
  static void LoadSavedGame();
  /// Seconds since the loaded snapshot was taken. 0 without one, and when the clock was set back.
  static float GetIdleTime();
  /// Seconds since the instant in a text of DateTime::ToBinary; 0 for any other text.
  static float GetFocusIdleTime(const std::string& time);
};

}  // namespace rv
