#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/storage/Xml.h"

namespace rv {

/// A fault in the game data. The loader shows its text to the player and does not start the game.
class GameDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  /// `problem` continues a sentence that begins with the element: "must be above 0".
  GameDataError(const XmlElement& element, std::string_view problem);
};

/// Reads the values of the game data. Each throws GameDataError when there is no such value.
class utils {
 public:
  // The first element with that tag anywhere in the document.
  static const XmlElement& FindGameDataElement(std::string_view tag, const XmlElement& document);
  static std::string LoadGameDataElement(std::string_view tag, const XmlElement& document);
  static int LoadGameDataElementInt(std::string_view tag, const XmlElement& document);
  static float LoadGameDataElementFloat(std::string_view tag, const XmlElement& document);

  // The element's own text.
  static int ReadInt(const XmlElement& element);
  static float ReadFloat(const XmlElement& element);
  static double ReadDouble(const XmlElement& element);
  static bool ReadBool(const XmlElement& element);
};

}  // namespace rv
