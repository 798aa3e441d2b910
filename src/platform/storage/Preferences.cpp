/*
 * Keeps typed values in a map that is filled from a JSON file once, at construction, and written
 * back whole by Flush. Setters touch only the map and note whether anything really changed, so a
 * Flush without changes costs no write. The type of a value is carried by its JSON form: whole
 * numbers, fractions and texts.
 */
#include "platform/storage/Preferences.h"

#include <cerrno>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/base/Log.h"
#include "platform/base/Maths.h"
#include "platform/storage/Storage.h"

namespace rv {
namespace {

const std::string kFile = "preferences.json";

}  // namespace

Preferences::Preferences(Storage& storage) : storage_(storage) {
  const auto bytes = storage.Read(kFile);
  // Taken for empty, the file would be written over at the first change.
  if (!bytes && storage.LastError() != ENOENT) {
    throw std::runtime_error(Format("cannot read the preferences {}: {}", storage.PathOf(kFile),
                                    ErrorText(storage.LastError())));
  }
  // What writes cut off by a kill left beside the file; nothing else would ever remove it.
  for (const std::string& unfinished : storage.Unfinished(kFile)) storage.Delete(unfinished);
  // With exceptions off, broken text gives a discarded value, which is no object; a missing file
  // counts as an empty one.
  const auto document = nlohmann::json::parse(bytes.value_or("{}"), nullptr, false);
  if (!document.is_object()) {
    Log::Warning("{} cannot be read; starting without preferences", kFile);
    return;
  }
  constexpr double kLargest = std::numeric_limits<float>::max();
  for (const auto& [key, value] : document.items()) {
    if (value.is_string()) {
      values_[key] = value.get<std::string>();
    } else if (value.is_number_float()) {
      // Clamped first, since 1e300 does not fit a float. This test comes before is_number, which
      // is true for fractions as well.
      values_[key] = static_cast<float>(std::clamp(value.get<double>(), -kLargest, kLargest));
    } else if (value.is_number()) {
      values_[key] = Saturate(value.get<double>());
    }
  }
}

template <class T>
T Preferences::Get(const std::string& key, const T& fallback) const {
  const auto entry = values_.find(key);
  // get_if gives null for another type, so a key set by SetInt yields the fallback in GetFloat.
  const T* value = entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
  return value ? *value : fallback;
}

int Preferences::GetInt(const std::string& key, int fallback) const { return Get(key, fallback); }

float Preferences::GetFloat(const std::string& key, float fallback) const {
  return Get(key, fallback);
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
  return Get(key, fallback);
}

void Preferences::Set(const std::string& key, Value value) {
  const auto [entry, added] = values_.try_emplace(key);
  // A new entry starts as the int 0, so without `added` a first SetInt of 0 would pass for no
  // change and never be saved.
  changed_ |= added || entry->second != value;
  entry->second = std::move(value);
}

void Preferences::DeleteAll() {
  changed_ |= !values_.empty();
  values_.clear();
}

bool Preferences::Flush() {
  if (!changed_ && stored_) return true;
  auto document = nlohmann::json::object();
  for (const auto& [key, value] : values_) {
    std::visit([&member = document[key]](const auto& held) { member = held; }, value);
  }
  // Cleared even if the write fails; stored_ then makes the next Flush try again.
  changed_ = false;
  stored_ =
      storage_.Write(kFile, document.dump(1, ' ', false, nlohmann::json::error_handler_t::replace));
  if (!stored_) Log::Error("Could not write {}", storage_.PathOf(kFile));
  return stored_;
}

}  // namespace rv
