#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace rv {

/// A parsed JSON document. A number written without fraction or exponent is a whole one.
struct JsonValue {
  using Array = std::vector<JsonValue>;
  /// In the order of the text.
  using Members = std::vector<std::pair<std::string, JsonValue>>;

  /// Nothing when the text is not JSON, or is nested absurdly deep.
  static std::optional<JsonValue> Parse(std::string_view text);

  /// Null when the value is of another type.
  template <class T>
  const T* As() const {
    return std::get_if<T>(&value);
  }

  std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, Array, Members> value;
};

/// Writes compact JSON front to back, placing the commas itself.
class JsonWriter {
 public:
  /// With '{' or '['.
  void Open(char bracket);
  void Close(char bracket);
  void Name(std::string_view name);

  void Null() { Token("null"); }
  void Flag(bool flag) { Token(flag ? "true" : "false"); }
  void Text(std::string_view value);
  void Number(int number);
  // The shortest form that reads back exactly; one is "1.0". JSON has finite numbers only, so an
  // infinity is written as the largest number of its sign and not-a-number as 0.
  void Number(float number);
  void Number(double number);

  std::string text;

 private:
  void Token(std::string_view token);

  bool needsComma_ = false;
};

}  // namespace rv
