/*
 * Turns XML text into a tree of XmlElement values that owns its strings, and searches that tree.
 * pugixml parses the text, Convert copies its nodes recursively, and one LineCounter runs through
 * the whole copy to number the lines. The searches return pointers into the tree, which hold only
 * while it lives unchanged.
 */
#include "platform/storage/Xml.h"

#include <pugixml.hpp>
#include <stdexcept>

#include "platform/base/Strings.h"

namespace rv {
namespace {

// The nameless document node has depth 0 and the root 1, so an element at depth 100 passes and one
// at 101 throws. This bounds the recursion of Convert, and of Collect after it.
constexpr int kDeepestNesting = 100;

/// Turns offsets into line numbers; they are asked for in rising order.
class LineCounter {
 public:
  explicit LineCounter(std::string_view source) : source_(source) {}

  int LineAt(std::ptrdiff_t offset) {
    // Goes on from the last offset, so a whole document takes one pass; a smaller offset would get
    // the line already reached.
    for (; reached_ < std::min(offset, std::ssize(source_)); ++reached_) {
      if (source_[reached_] == '\n') ++line_;
    }
    return line_;
  }

 private:
  std::string_view source_;
  std::ptrdiff_t reached_ = 0;
  int line_ = 1;
};

XmlElement Convert(pugi::xml_node node, LineCounter& lines, int depth) {
  XmlElement element;
  element.name = node.type() == pugi::node_comment ? "#comment" : node.name();
  element.line = lines.LineAt(node.offset_debug());
  if (depth > kDeepestNesting) {
    throw std::runtime_error(Format("line {}: elements are nested too deeply", element.line));
  }
  for (const pugi::xml_node child : node) {
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
      element.text += child.value();
    } else {
      // Text 1, a child holding 2, then text 3 give 123. A comment adds nothing, since its value
      // is not copied.
      element.text += element.children.emplace_back(Convert(child, lines, depth + 1)).text;
    }
  }
  return element;
}

void Collect(const XmlElement& parent, std::string_view tag, std::vector<const XmlElement*>& all) {
  for (const XmlElement& child : parent.children) {
    if (child.name == tag) all.push_back(&child);
    Collect(child, tag, all);
  }
}

}  // namespace

XmlElement XmlElement::Parse(std::string_view source) {
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(
      source.data(), source.size(), pugi::parse_default | pugi::parse_comments);
  LineCounter lines(source);
  if (!result) {
    throw std::runtime_error(
        Format("line {}: {}", lines.LineAt(result.offset), result.description()));
  }
  return Convert(document, lines, 0);
}

std::vector<const XmlElement*> XmlElement::FindAll(std::string_view tag) const {
  std::vector<const XmlElement*> all;
  Collect(*this, tag, all);
  return all;
}

const XmlElement* XmlElement::Child(std::string_view tag) const {
  const auto found = std::find_if(children.rbegin(), children.rend(),
                                  [tag](const XmlElement& child) { return child.name == tag; });
  return found == children.rend() ? nullptr : &*found;
}

}  // namespace rv
