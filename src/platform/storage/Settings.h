#pragma once

#include <map>
#include <string>

namespace rv {

/// The configuration values of settings.json: one object whose members are all texts.
class Settings {
 public:
  /// Throws when the file is missing or broken.
  static Settings Load(const std::string& file);
  /// The running engine's value; empty when there is none.
  static const std::string& Text(const std::string& key);

  std::map<std::string, std::string> values;
};

}  // namespace rv
