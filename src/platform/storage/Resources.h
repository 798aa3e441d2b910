#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/base/Geometry.h"

namespace rv {

class Object;

/// An SVG drawing. It lives as long as the engine, so it is held by plain pointer; null is none.
struct Picture {
  /// The file's name without folder and extension.
  std::string name;
  std::string file;
  /// Layout units.
  Vec2 size;
};

/// An index of the assets folder, made at start. A resource path has no extension, ignores letter
/// case, and is only ever a key of the index. A path that finds nothing is logged once.
class Resources {
 public:
  /// Throws when the folder is missing.
  explicit Resources(const std::string& folder);

  /// The running engine's.
  static Resources& Current();

  const Picture* FindPicture(std::string_view path);
  /// Asks without counting a miss as a missing resource.
  bool HasPicture(std::string_view path) const;
  /// The pictures directly in that folder, by name.
  std::vector<const Picture*> FindPictures(std::string_view folder);
  std::optional<std::string> FindText(std::string_view path);
  /// The file of a resource that is not a picture, such as a sound.
  const std::string* FindFile(std::string_view path);

  using Template = std::function<Object&()>;
  void AddTemplate(std::string_view path, Template build);
  const Template* FindTemplate(std::string_view path);

  /// Serves `text` in place of the file; nothing makes the resource a missing one.
  void ReplaceText(std::string_view path, std::optional<std::string> text);
  const std::set<std::string>& Missing() const { return missing_; }

 private:
  template <class Map>
  typename Map::mapped_type* Find(Map& map, std::string_view path);
  void NoteMissing(std::string_view path);

  std::unordered_map<std::string, Picture> pictures_;
  std::map<std::string, std::string> files_;
  std::map<std::string, Template> templates_;
  std::map<std::string, std::optional<std::string>> replacedTexts_;
  std::set<std::string> missing_;
};

inline const Picture* LoadPicture(std::string_view path) {
  return Resources::Current().FindPicture(path);
}

}  // namespace rv
