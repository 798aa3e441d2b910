/*
 * Reads a JSON file into a map of texts and throws at the first thing that does not fit, so a
 * caller never gets half-filled settings.
 */
#include "platform/storage/Settings.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/base/Strings.h"
#include "platform/storage/Storage.h"

namespace rv {

Settings Settings::Load(const std::string& file) {
  const auto text = ReadWholeFile(file);
  if (!text) throw std::runtime_error("cannot read the settings file " + file);
  // Exceptions are off here, so broken JSON fails the object test below and is reported with the
  // file's name.
  const auto document = nlohmann::json::parse(*text, nullptr, false);
  if (!document.is_object()) {
    throw std::runtime_error(Format("the settings file {} is not a JSON object", file));
  }
  Settings settings;
  for (const auto& [key, value] : document.items()) {
    // A number must be quoted: "3" is accepted, 3 is not.
    if (!value.is_string()) {
      throw std::runtime_error(Format("the setting {} in {} is not a text", key, file));
    }
    settings.values[key] = value.get<std::string>();
  }
  return settings;
}

}  // namespace rv
