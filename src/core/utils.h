#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/scene/Object.h"
#include "platform/storage/Xml.h"

namespace rv {

/// A fault in the game data. The loader shows its text to the player and does not start the game.
class GameDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  /// `problem` continues a sentence that begins with the element: "must be above 0".
  GameDataError(const XmlElement& element, std::string_view problem);
};

/// Reading the game data. A text that is not the value asked for throws GameDataError.
namespace utils {

// The first element with that tag anywhere in the document; a missing one gives "" or 0.
std::string LoadGameDataElement(std::string_view tag, const XmlElement& document);
int LoadGameDataElementInt(std::string_view tag, const XmlElement& document);
float LoadGameDataElementFloat(std::string_view tag, const XmlElement& document);

/// The first object of that name, active or not.
inline Ref<Object> FindInactiveObjects(std::string_view name) { return Object::FindAnywhere(name); }

using ChildReader = std::function<void(const XmlElement&)>;
/// Hands each child, in document order, to the reader for its tag; other children are ignored.
void ReadChildren(const XmlElement& element, const std::map<std::string, ChildReader>& readers);

// Readers that store a child's text in a field.
ChildReader Into(std::string& field);
ChildReader Into(int& field);
ChildReader Into(float& field);
ChildReader Into(double& field);
ChildReader Into(bool& field);
/// Reads in single precision.
ChildReader WidenedInto(double& field);

/// Throws unless the condition holds, blaming the element's child with that tag.
void Require(bool condition, const XmlElement& element, std::string_view tag,
             std::string_view problem);
const XmlElement& RequireChild(const XmlElement& element, std::string_view tag);
/// The child's text must name a good, in any letter case.
void RequireGood(const XmlElement& element, std::string_view tag);

/// A new object from the template at that path, which `source` asked for.
Object& Instantiate(const std::string& path, const XmlElement& source);

/// The component of a new object from the template in `folder` that the child `tag` names.
template <class T>
T& InstantiateNamed(const XmlElement& element, std::string_view tag, const std::string& folder) {
  const XmlElement& child = RequireChild(element, tag);
  const Ref<T> component = Instantiate(folder + child.text, child).Get<T>();
  Require(component, element, tag, "names a template of another kind");
  return *component;
}

}  // namespace utils
}  // namespace rv
