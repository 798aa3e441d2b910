/*
 * Turns the text of XML elements into typed values and throws a GameDataError, which carries the
 * element's line and name, when a text does not fit. The Into readers join a field and a parser in
 * one callable, ReadChildren picks such a reader by tag, and the numeric loaders run one on their
 * own result. The Load functions meet a missing element with a warning, while the Require
 * functions throw for it.
 */
#include "core/utils.h"

#include "core/gamemanager.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"

namespace rv {

GameDataError::GameDataError(const XmlElement& element, std::string_view problem)
    : std::runtime_error(Format("Line {}: \"{}\" {}.", element.line, element.name, problem)) {}

namespace utils {
namespace {

// The reader keeps a reference to the field, so the field must outlive it. The field is assigned
// after the parse has succeeded, so a bad text leaves its old value in place.
template <class Value, class Parser>
ChildReader Parsing(Value& field, Parser parse, const char* problem) {
  return [&field, parse, problem](const XmlElement& child) {
    const auto value = parse(child.text);
    if (!value) throw GameDataError(child, problem);
    field = *value;
  };
}

const XmlElement* FindFirst(std::string_view tag, const XmlElement& document) {
  const auto found = document.FindAll(tag);
  if (found.empty()) Log::Warning("Could not load element: {}", tag);
  return found.empty() ? nullptr : found.front();
}

template <class Number>
Number LoadNumber(std::string_view tag, const XmlElement& document, const char* typeName) {
  Number number = 0;
  if (const XmlElement* element = FindFirst(tag, document)) {
    Into(number)(*element);
  } else {
    Log::Warning("Can't parse {} to {}", tag, typeName);
  }
  return number;
}

}  // namespace

std::string LoadGameDataElement(std::string_view tag, const XmlElement& document) {
  const XmlElement* element = FindFirst(tag, document);
  return element ? element->text : "";
}

int LoadGameDataElementInt(std::string_view tag, const XmlElement& document) {
  return LoadNumber<int>(tag, document, "int");
}

float LoadGameDataElementFloat(std::string_view tag, const XmlElement& document) {
  return LoadNumber<float>(tag, document, "float");
}

void ReadChildren(const XmlElement& element, const std::map<std::string, ChildReader>& readers) {
  for (const XmlElement& child : element.children) {
    // Two children with the same tag both reach its reader, so with an Into reader the later one
    // wins.
    if (const auto reader = readers.find(child.name); reader != readers.end())
      reader->second(child);
  }
}

ChildReader Into(std::string& field) {
  return [&field](const XmlElement& child) { field = child.text; };
}

ChildReader Into(int& field) { return Parsing(field, ParseInt, "is not a whole number"); }
ChildReader Into(float& field) { return Parsing(field, ParseFloat, "is not a number"); }
ChildReader Into(double& field) { return Parsing(field, ParseDouble, "is not a number"); }
ChildReader Into(bool& field) { return Parsing(field, ParseBool, "is neither True nor False"); }
// The text "0.1" ends up as about 0.100000001, not as the double nearest to 0.1.
ChildReader WidenedInto(double& field) { return Parsing(field, ParseFloat, "is not a number"); }

void Require(bool condition, const XmlElement& element, std::string_view tag,
             std::string_view problem) {
  // The child is looked up after the condition has failed, so a child that is missing as well is
  // reported as missing, not with `problem`.
  if (!condition) throw GameDataError(RequireChild(element, tag), problem);
}

const XmlElement& RequireChild(const XmlElement& element, std::string_view tag) {
  const XmlElement* child = element.Child(tag);
  if (!child) throw GameDataError(element, Format("has no \"{}\"", tag));
  return *child;
}

void RequireGood(const XmlElement& element, std::string_view tag) {
  // The list is searched by exact key, so "Steel" is looked up as "steel".
  const std::string good = ToLower(RequireChild(element, tag).text);
  Require(gamemanager::CraftItemCostsList.contains(good), element, tag, "is not one of the goods");
}

Object& Instantiate(const std::string& path, const XmlElement& source) {
  const Ref<Object> object = Object::Instantiate(path);
  if (!object) throw GameDataError(source, "names a template that does not exist");
  return *object;
}

}  // namespace utils
}  // namespace rv
