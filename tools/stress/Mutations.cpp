/*
 * Does small random damage to bytes, JSON and XML, and notes each change so that a failure can be
 * understood. A Mutator method applies up to five changes in turn, each to the result of the one
 * before. JSON is walked as a tree by Change, down to one place. XML is handled as lines, where an
 * element is either a single line or a block that ends at a closing line with the same
 * indentation.
 */
#include "stress/Mutations.h"

#include <nlohmann/json.hpp>

#include "platform/base/Strings.h"

namespace rv {
namespace {

using Value = nlohmann::json;

// Held as text, so that JSON can parse them and XML can take them as they are. Among them are both
// ends of the 32-bit range and the top of the 64-bit one.
constexpr const char* kWholeNumbers[] = {
    "0",     "1",          "-1",         "2",           "3",
    "5",     "8",          "13",         "25",          "100",
    "40000", "1000000000", "2147483647", "-2147483648", "9223372036854775807"};
// 1e19 is too large for a 64-bit integer and 1e300 for a float, while 1e-320 is subnormal even as
// a double.
constexpr const char* kFractions[] = {"0.5",  "-0.5", "1e-9",  "1e-44", "1e-320", "1e10",
                                      "1e19", "3e38", "-3e38", "1e300", "1.7e308"};
constexpr const char* kTexts[] = {"",
                                  " ",
                                  "Full",
                                  "gold",
                                  "Robots",
                                  "Madrid",
                                  "Zeradu Rodo",
                                  "True",
                                  "NaN",
                                  "Infinity",
                                  "-1",
                                  "{}",
                                  "{0} %s",
                                  "../x",
                                  "<b><color=",
                                  "\xF0\x9F\x9A\x82",
                                  "0001-01-01T00:00:00Z",
                                  "9999-12-31T23:59:59Z",
                                  "-6067993060854775809"};
constexpr const char* kStrangers[] = {"null", "true", "[]", "{}", "\"\"", "0", "[[0]]"};

std::string OddNumber(Dice& dice) {
  return dice.OneIn(2) ? dice.Pick(kWholeNumbers) : dice.Pick(kFractions);
}

std::string OddText(Dice& dice) {
  return dice.OneIn(20) ? std::string(3000, 'W') : dice.Pick(kTexts);
}

/// A value of the same kind, since most others are refused at once.
Value OddValueLike(const Value& value, Dice& dice) {
  if (dice.OneIn(15)) return Value::parse(dice.Pick(kStrangers));
  if (value.is_boolean()) return !value.get<bool>();
  // Null and empty lists or records are neither boolean nor number, so they become texts.
  return value.is_number() ? Value::parse(OddNumber(dice)) : Value(OddText(dice));
}

/// Drops, repeats or swaps the members of a list or record.
std::string Rearrange(Value& parent, Value::iterator member, Dice& dice) {
  if (dice.OneIn(4)) {
    parent.clear();
    return " emptied";
  }
  if (dice.OneIn(3)) {
    parent.erase(member);
    return " shortened";
  }
  if (parent.is_array() && dice.OneIn(2)) {
    // The member is copied first, since the array may move its elements as it grows.
    parent.insert(parent.end(), dice.OneIn(3) ? 40 : 1, Value(*member));
    return " lengthened";
  }
  // May pick the same member and so change nothing. In a record the values trade places and the
  // keys stay.
  std::swap(*member, dice.Pick(parent));
  return " shuffled";
}

/// Goes down to one place and changes it. Returns the way there.
std::string Change(Value& value, Dice& dice) {
  if (value.is_string()) {
    // Parses without throwing: plain text gives a discarded value, which is not structured and is
    // replaced as a whole below. JSON held in a string is changed inside and written back as a
    // string.
    Value inner = Value::parse(value.get<std::string>(), nullptr, false);
    if (inner.is_structured() && !inner.empty()) {
      const std::string note = Change(inner, dice);
      value = inner.dump();
      return note;
    }
  }
  if (!value.is_structured() || value.empty()) {
    value = OddValueLike(value, dice);
    return "=" + value.dump().substr(0, 30);
  }
  // With one list among four members, the second draw raises its chance from 1/4 to 1/4 + 3/4 *
  // 1/4 = 7/16.
  std::size_t place = dice.Below(value.size());
  // A list or record holds many values, so it gets a second chance.
  if (!std::next(value.begin(), place)->is_structured()) place = dice.Below(value.size());
  const auto member = std::next(value.begin(), place);
  if (dice.OneIn(value.is_array() ? 6 : 40)) return Rearrange(value, member, dice);
  const std::string name = value.is_object() ? member.key() : std::to_string(place);
  // The way is put together as the calls return, for example /a/3=-1.
  return "/" + name + Change(*member, dice);
}

using Lines = std::vector<std::string>;

/// Drops or repeats the element that opens on that line, with all that it holds.
std::string RearrangeElement(Lines& lines, Lines::iterator first, Dice& dice) {
  // Whole lines are compared, indentation included, so a deeper element of the same name does not
  // end the block. Where no line matches, as for an element on a single line, the first line is
  // taken alone.
  const std::string closing = ReplaceAll(*first, "<", "</");
  const auto last = std::find(first, lines.end(), closing);
  const auto end = std::next(last == lines.end() ? first : last);
  if (dice.OneIn(2)) {
    lines.erase(first, end);
    return "dropped";
  }
  // Copied before the insertion, which may move the lines and invalidate the iterators.
  const Lines copy(first, end);
  lines.insert(end, copy.begin(), copy.end());
  return "repeated";
}

std::string ChangeLine(Lines& lines, Dice& dice) {
  const auto line = lines.begin() + dice.Below(lines.size());
  const std::string place = Format(" {}:{} ", line - lines.begin() + 1, Trim(*line));
  const std::size_t start = line->find('>') + 1;
  const std::size_t end = line->rfind("</");
  // An opening line has no closing tag, and a closing line has it before start, so both go to the
  // whole element. An empty element has end equal to start and gets a text put in.
  if (end == std::string::npos || end < start || dice.OneIn(6)) {
    return place + RearrangeElement(lines, line, dice);
  }
  // Told by the first character alone, so a value with a leading minus is replaced by a text.
  const bool number = std::isdigit(static_cast<unsigned char>((*line)[start]));
  const std::string text = number && !dice.OneIn(8) ? OddNumber(dice) : OddText(dice);
  line->replace(start, end - start, text);
  return place + "=" + text.substr(0, 30);
}

}  // namespace

std::string Mutator::Bytes(std::string bytes) {
  // A cut at byte 0 leaves nothing to change, which ends the loop early.
  for (int left = Changes(); left > 0 && !bytes.empty(); --left) {
    const std::size_t at = dice_.Below(bytes.size());
    const auto length = static_cast<std::size_t>(dice_.Magnitude(1, 200));
    notes += Format(" byte {}", at);
    switch (dice_.Int(0, 8)) {
      case 0: bytes.resize(at); break;
      case 1: bytes.erase(at, length); break;
      case 2: bytes.insert(at, bytes.substr(at, length)); break;
      // Inserts up to about 40,000 copies, as 199 squared is 39,601. The ending zero of the
      // literal is among the choices too.
      case 3: bytes.insert(at, length * length, dice_.Pick("[{<\"9\xFF")); break;
      default: bytes[at] = static_cast<char>(bytes[at] ^ (1 << dice_.Int(0, 8)));
    }
  }
  return bytes;
}

std::string Mutator::Json(const std::string& text) {
  Value document = Value::parse(text);
  for (int left = Changes(); left > 0; --left) notes += " " + Change(document, dice_);
  return document.dump();
}

std::string Mutator::Xml(const std::string& text) {
  Lines lines = Split(text, '\n');
  // Line numbers in later notes count the lines as the earlier changes left them.
  for (int left = Changes(); left > 0; --left) notes += ChangeLine(lines, dice_);
  std::string changed;
  for (const std::string& line : lines) changed += line + '\n';
  return changed;
}

}  // namespace rv
