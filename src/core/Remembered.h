#pragma once

#include <optional>

namespace rv {

/// The value that a view last showed, so that one refreshed many times a second redraws only
/// when there is something new.
template <class T>
class Remembered {
 public:
  /// Takes the value, and says whether it is a new one.
  bool Changes(const T& value) {
    if (last_ == value) return false;
    last_ = value;
    return true;
  }

 private:
  std::optional<T> last_;
};

}  // namespace rv
