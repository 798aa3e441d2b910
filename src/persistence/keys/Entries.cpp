/*
 * Moves values between a section's variables and the preferences, in the direction that the
 * Entries object was made for. Write and Read each hand the section such an object, and the
 * section then calls it key by key. Integers, floats and strings go to the store directly,
 * booleans and doubles as text through AsText. A SaveError ends a read at the entry that raised
 * it, and variables filled before it keep their new values.
 */
#include "persistence/keys/Entries.h"

#include "persistence/LoadPlayerDataPrefs.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/storage/Preferences.h"

namespace rv {

void Entries::Write(const Section& section) { section(Entries(false)); }

bool Entries::Read(const Section& section) {
  try {
    section(Entries(true));
    return true;
  } catch (const SaveError& error) {
    Log::Error("The preferences cannot be restored: {}", error.what());
    return false;
  }
}

bool Entries::Has(Key key) const { return !reading_ || Preferences::Current().HasKey(key); }

void Entries::Value(Key key, int& value) const {
  if (!reading_) return Preferences::Current().SetInt(key, value);
  value = Preferences::Current().GetInt(key);
}

void Entries::Value(Key key, float& value) const {
  if (!reading_) return Preferences::Current().SetFloat(key, value);
  value = Preferences::Current().GetFloat(key);
}

void Entries::Value(Key key, std::string& value) const {
  if (!reading_) return Preferences::Current().SetString(key, value);
  value = Preferences::Current().GetString(key);
}

void Entries::Value(Key key, bool& value) const {
  AsText(key, value, value ? "True" : "False", ParseBool);
}

void Entries::Value(Key key, double& value) const {
  AsText(key, value, Format("{}", value), ParseDouble);
}

void Entries::Narrowed(Key key, double& value) const {
  if (!Has(key)) return;
  // Capped first, since converting a double beyond the float range is undefined: 1e39 is stored as
  // about 3.4e38.
  constexpr double kLargest = std::numeric_limits<float>::max();
  const float stored = Pass(key, static_cast<float>(std::min(value, kLargest)));
  if (reading_) value = stored;
}

int Entries::Count(Key key, std::size_t count, int most) const {
  const int stored = Pass(key, static_cast<int>(count));
  if (reading_) Within(key, stored, 0, most);
  return stored;
}

void Entries::Good(Key key, std::string& name) const {
  const std::string stored = Pass(key, name);
  // Checked before `name` is assigned, so a text that is refused leaves it unchanged.
  if (reading_) CheckGood(stored);
  name = stored;
}

bool LoadPlayerDataPrefs::IsGameSaved() { return Preferences::Current().GetInt("GameSaved") == 1; }

}  // namespace rv
