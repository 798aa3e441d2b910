/*
 * Turns a snapshot into JSON text and back, with both directions driven by the member lists of
 * VisitMembers. The Writer picks a JSON form by the type of each value and descends into records,
 * lists and maps. The Reader does the reverse and throws SaveError as soon as a value has the
 * wrong form, adding the member names on the way out. ReadSnapshot then runs CheckSnapshot, so its
 * callers get either a complete snapshot that passed or an exception.
 */
#include "persistence/SnapshotText.h"

#include <cmath>
#include <utility>

#include "persistence/SavedNames.h"
#include "persistence/SnapshotMembers.h"
#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"
#include "platform/data/Json.h"

namespace rv {
namespace {

template <class T>
concept Enumeration = std::is_enum_v<T>;

class Writer {
 public:
  /// The two kinds of text differ in how they write a value that was never set.
  explicit Writer(bool embedded) : embedded_(embedded) {}

  // Moves the text out, so a Writer is good for one value only.
  std::string TextOf(auto& value) {
    Write(value);
    return std::move(json_.text);
  }

  void Member(std::string_view name, auto& value) {
    json_.Name(name);
    Write(value);
  }
  void Embedded(std::string_view name, auto& value) {
    json_.Name(name);
    // The inner document gets a Writer of its own, since its unset values are null, and its
    // finished text is then stored as one JSON string.
    json_.Text(Writer(true).TextOf(value));
  }
  template <class T>
  void Embedded(std::string_view name, std::optional<T>& value) {
    // An unset value is written in the form of the surrounding text; going through the inner
    // Writer would give a string that contains the word null.
    value ? Embedded(name, *value) : Member(name, value);
  }

 private:
  template <class T>
  void Write(T& value) {
    // bool is tested first because it also counts as arithmetic and would otherwise be written as
    // a number.
    if constexpr (std::same_as<T, bool>) {
      json_.Flag(value);
    } else if constexpr (std::is_arithmetic_v<T>) {
      json_.Number(value);
    } else if constexpr (Enumeration<T> || std::same_as<T, std::string>) {
      json_.Text(SavedNames::Of(value));
    } else {
      json_.Open('{');
      VisitMembers(*this, value);
      json_.Close('}');
    }
  }
  template <class T>
  void Write(std::optional<T>& value) {
    if (value) return Write(*value);
    embedded_ ? json_.Null() : json_.Text("");
  }
  template <class T>
  void Write(std::vector<T>& list) {
    json_.Open('[');
    // Each element is copied into a variable, which also works for std::vector<bool>, whose
    // elements cannot be bound to a bool reference.
    for (T element : list) Write(element);
    json_.Close(']');
  }
  template <class Key, class Value>
  void Write(SavedMap<Key, Value>& map) {
    json_.Open('{');
    for (auto& [key, value] : map) Member(SavedNames::Of(key), value);
    json_.Close('}');
  }

  bool embedded_;
  JsonWriter json_;
};

// The result refers into the given JSON value and is valid only as long as that value lives.
template <class T>
const T& Expect(const JsonValue& json, std::string_view what) {
  if (const T* value = json.As<T>()) return *value;
  throw SaveError(Format("not {}", what));
}

JsonValue Parse(std::string_view text) {
  if (auto json = JsonValue::Parse(text)) return std::move(*json);
  throw SaveError("not JSON");
}

// Accepts both forms of an unset value, so the reader need not know which kind of text it is in.
bool IsUnset(const JsonValue& json) {
  const std::string* text = json.As<std::string>();
  return json.As<std::nullptr_t>() || (text && text->empty());
}

/// Reads the members of one record. Every one must be there; others are passed over.
class Reader {
 public:
  template <class T>
  static void Read(const JsonValue& json, T& record) {
    Reader reader(Expect<JsonValue::Members>(json, "a record"));
    VisitMembers(reader, record);
  }

  void Member(std::string_view name, auto& value) {
    WithMember(name, [&value](const JsonValue& json) { Read(json, value); });
  }
  void Embedded(std::string_view name, auto& value) {
    WithMember(name, [&value](const JsonValue& json) {
      // An unset value is passed on unparsed: an optional stays empty, while a plain map or list
      // fails with its own message.
      Read(IsUnset(json) ? json : Parse(Expect<std::string>(json, "a text")), value);
    });
  }

 private:
  explicit Reader(const JsonValue::Members& members) : members_(members) {}

  // Each level puts its name in front of the error, giving for example "CeoManager: CeoLevel:
  // missing". Positions in a list are not added.
  void WithMember(std::string_view name, const std::function<void(const JsonValue&)>& read) const {
    const auto member = std::ranges::find(members_, name, &JsonValue::Members::value_type::first);
    try {
      if (member == members_.end()) throw SaveError("missing");
      read(member->second);
    } catch (const SaveError& error) {
      throw SaveError(Format("{}: {}", name, error.what()));
    }
  }

  static void Read(const JsonValue& json, bool& flag) { flag = Expect<bool>(json, "a flag"); }
  static void Read(const JsonValue& json, std::string& text) {
    text = Expect<std::string>(json, "a text");
  }
  static void Read(const JsonValue& json, int& number) {
    const auto whole = Expect<std::int64_t>(json, "a whole number");
    // JSON whole numbers arrive with 64 bits; 3000000000 does not fit an int and is refused
    // instead of being cut.
    if (!std::in_range<int>(whole)) throw SaveError("too large");
    number = static_cast<int>(whole);
  }
  template <std::floating_point Real>
  static void Read(const JsonValue& json, Real& number) {
    // A real number may be written without a fraction, as in 5, which parses as a whole number.
    const auto* whole = json.As<std::int64_t>();
    number = static_cast<Real>(whole ? *whole : Expect<double>(json, "a number"));
    if (!std::isfinite(number)) throw SaveError("too large");
  }
  template <Enumeration T>
  static void Read(const JsonValue& json, T& value) {
    const auto named = SavedNames::Parse<T>(Expect<std::string>(json, "a name"));
    if (!named) throw SaveError("an unknown name");
    value = *named;
  }
  template <class T>
  static void Read(const JsonValue& json, std::optional<T>& value) {
    if (!IsUnset(json)) Read(json, value.emplace());
  }
  template <class T>
  static void Read(const JsonValue& json, std::vector<T>& list) {
    // Elements are appended, so the list has to be empty beforehand, as in a blank snapshot.
    for (const JsonValue& saved : Expect<JsonValue::Array>(json, "a list")) {
      T element{};
      Read(saved, element);
      list.push_back(std::move(element));
    }
  }
  template <class Key, class Value>
  static void Read(const JsonValue& json, SavedMap<Key, Value>& map) {
    for (const auto& [name, saved] : Expect<JsonValue::Members>(json, "a map")) {
      auto& [key, value] = map.emplace_back();
      // The name is wrapped as a JSON value so that keys use the same conversions as values: an
      // unknown enumeration name throws here too.
      Read(JsonValue{name}, key);
      Read(saved, value);
    }
  }

  const JsonValue::Members& members_;
};

}  // namespace

// Taken by value because the visitors need references that are not const; the caller's snapshot
// stays untouched.
std::string WriteSnapshot(SaveManager snapshot) { return Writer(false).TextOf(snapshot); }

SaveManager ReadSnapshot(std::string_view text) {
  SaveManager snapshot(SaveManager::Blank{});
  Reader::Read(Parse(text), snapshot);
  CheckSnapshot(snapshot);
  // A date that cannot be read does not reject the file; the time stamp falls back to a default
  // DateTime.
  snapshot.SavedTimeStamp = ParseSavedDate(snapshot.SavedDateTime).value_or(DateTime{});
  return snapshot;
}

std::optional<DateTime> ParseSavedDate(std::string_view text) {
  const auto binary = ParseInt64(text);
  return binary ? DateTime::FromBinary(*binary) : std::nullopt;
}

}  // namespace rv
