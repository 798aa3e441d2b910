#pragma once

#include <map>
#include <string>
#include <variant>

namespace rv {

class Storage;

/// Small values by key, kept in the data folder. A key of another type counts as missing.
class Preferences {
 public:
  /// A file that cannot be understood gives an empty store. Throws when the file is there but
  /// cannot be read.
  explicit Preferences(Storage& storage);

  /// The running engine's.
  static Preferences& Current();

  bool HasKey(const std::string& key) const { return values_.contains(key); }
  int GetInt(const std::string& key, int fallback = 0) const;
  float GetFloat(const std::string& key, float fallback = 0) const;
  std::string GetString(const std::string& key, const std::string& fallback = "") const;
  void SetInt(const std::string& key, int value) { Set(key, value); }
  void SetFloat(const std::string& key, float value) { Set(key, value); }
  void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
  void DeleteAll();

  /// Writes the file if anything changed, and says whether it now holds every value. The engine
  /// does so at the end of a frame that changed one.
  bool Flush();
  bool Changed() const { return changed_; }
  /// The file went with its folder: the next flush writes every value again.
  void Lost() { changed_ = true; }

 private:
  using Value = std::variant<int, float, std::string>;

  void Set(const std::string& key, Value value);
  template <class T>
  T Get(const std::string& key, const T& fallback) const;

  Storage& storage_;
  std::map<std::string, Value> values_;
  bool changed_ = false;
  bool stored_ = true;
};

}  // namespace rv
