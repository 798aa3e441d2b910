#pragma once

#include <functional>
#include <optional>
#include <string>

#include "persistence/SavedNames.h"
#include "persistence/SnapshotCheck.h"

namespace rv {

/// Ties values to preference keys, in one direction: a section describes its keys once, and the
/// same description writes them or reads them. Reading an entry that cannot be used throws
/// SaveError.
class Entries {
 public:
  using Key = const std::string&;
  using Section = std::function<void(Entries)>;

  static void Write(const Section& section);
  /// Logs the error, if any, and says whether the whole section was read.
  static bool Read(const Section& section);

  bool Reading() const { return reading_; }
  /// Always true while writing.
  bool Has(Key key) const;

  // A missing integer, float or text reads as 0 or "". The other kinds are held as texts, and one
  // that is missing is an error.
  void Value(Key key, int& value) const;
  void Value(Key key, float& value) const;
  void Value(Key key, std::string& value) const;
  void Value(Key key, bool& value) const;
  void Value(Key key, double& value) const;
  template <class Enum>
  void Value(Key key, Enum& value) const {
    AsText(key, value, SavedNames::Of(value), SavedNames::Parse<Enum>);
  }
  template <class T>
  void Value(Key key, std::optional<T>& value) const {
    Value(key, value ? *value : value.emplace());
  }

  /// The stored value while reading; while writing, `value`, which is stored.
  template <class T>
  T Pass(Key key, T value) const {
    Value(key, value);
    return value;
  }
  /// For a value that no reader takes.
  void WriteOnly(Key key, auto value) const {
    if (!reading_) Value(key, value);
  }
  /// A missing entry leaves the value as it is.
  void IfPresent(Key key, auto& value) const {
    if (Has(key)) Value(key, value);
  }
  template <class T>
  void ValueOr(Key key, T& value, T fallback) const {
    value = Has(key) ? Pass(key, value) : fallback;
  }
  /// A flag held as the integer 1 or 0.
  void Bit(Key key, bool& value) const { value = Pass<int>(key, value) == 1; }
  /// A double held as a float, if present.
  void Narrowed(Key key, double& value) const;
  /// Like Pass, for a count or an index of at most `most`.
  int Count(Key key, std::size_t count, int most) const;
  /// The name of a good.
  void Good(Key key, std::string& name) const;

 private:
  explicit Entries(bool reading) : reading_(reading) {}

  void AsText(Key key, auto& value, std::string text, auto parse) const {
    Value(key, text);
    if (!reading_) return;
    const auto parsed = parse(text);
    if (!parsed) throw SaveError("the entry " + key + " is missing or cannot be understood");
    value = *parsed;
  }

  bool reading_;
};

}  // namespace rv
