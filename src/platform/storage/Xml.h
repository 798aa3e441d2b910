#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rv {

/// An element of an XML document, or a comment, whose name is "#comment".
struct XmlElement {
  /// The nameless parent of the text's root. Throws std::runtime_error when it is not well-formed.
  static XmlElement Parse(std::string_view source);

  /// Those with that tag at any depth below this one, in document order.
  std::vector<const XmlElement*> FindAll(std::string_view tag) const;
  /// The last child with that tag; null when there is none.
  const XmlElement* Child(std::string_view tag) const;

  std::string name;
  /// All the text inside it, that of its descendants included.
  std::string text;
  /// Counted from 1.
  int line = 0;
  std::vector<XmlElement> children;
};

}  // namespace rv
