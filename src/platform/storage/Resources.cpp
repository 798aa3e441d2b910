/*
 * Indexes a folder tree once and answers lookups from memory, with SVG files in one map and other
 * files in a second. Paths are lower-cased both when stored and when asked for, which is what
 * makes letter case irrelevant. Failed lookups meet in NoteMissing. File contents are read only on
 * demand: a picture's size at its first use, a text at each request.
 */
#include "platform/storage/Resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/storage/Storage.h"

namespace rv {
namespace {

double Attribute(std::string_view tag, const std::string& name) {
  // The leading space keeps "width" from matching inside "stroke-width".
  const std::string opening = " " + name + "=\"";
  const auto at = tag.find(opening);
  if (at == std::string_view::npos) return 1;
  tag.remove_prefix(at + opening.size());
  // Never below 1, also for a value that is no number, so a measured picture cannot look
  // unmeasured.
  return std::max(1.0, ParseDouble(tag.substr(0, tag.find('"'))).value_or(1));
}

/// The size stands in the file's first tag; it is read when the picture is first asked for.
const Picture* Measured(Picture& picture) {
  // A width of 0 marks a picture not yet measured. A file that cannot be opened gives an empty tag
  // and so the size 1 by 1, and is not tried again.
  if (picture.size.x == 0) {
    std::string tag;
    std::getline(std::ifstream(picture.file), tag, '>');
    picture.size = {Attribute(tag, "width"), Attribute(tag, "height")};
  }
  return &picture;
}

}  // namespace

Resources::Resources(const std::string& folder) {
  namespace fs = std::filesystem;
  if (!fs::is_directory(folder)) throw std::runtime_error("cannot find the assets in " + folder);
  const auto options = fs::directory_options::follow_directory_symlink;
  for (const auto& entry : fs::recursive_directory_iterator(folder, options)) {
    if (!entry.is_regular_file()) continue;
    const fs::path& file = entry.path();
    // "Sounds/Click.wav" is kept as "sounds/click".
    const std::string key = ToLower(file.lexically_relative(folder).replace_extension().string());
    if (file.extension() == ".svg") {
      pictures_[key] = {file.stem().string(), file.string(), {}};
    } else {
      files_[key] = file.string();
    }
  }
}

// The pointer stays valid while entries are added, since both kinds of map leave their elements in
// place.
template <class Map>
typename Map::mapped_type* Resources::Find(Map& map, std::string_view path) {
  const auto entry = map.find(ToLower(path));
  if (entry != map.end()) return &entry->second;
  NoteMissing(path);
  return nullptr;
}

void Resources::NoteMissing(std::string_view path) {
  // The set keeps the path as it was asked for, so another spelling of its letter case is logged
  // again.
  if (missing_.emplace(path).second) Log::Warning("Missing resource: {}", path);
}

const Picture* Resources::FindPicture(std::string_view path) {
  Picture* picture = Find(pictures_, path);
  return picture ? Measured(*picture) : nullptr;
}

bool Resources::HasPicture(std::string_view path) const {
  return pictures_.contains(ToLower(path));
}

std::vector<const Picture*> Resources::FindPictures(std::string_view folder) {
  const std::string prefix = ToLower(folder) + (folder.ends_with('/') ? "" : "/");
  std::vector<const Picture*> found;
  for (auto& [key, picture] : pictures_) {
    // For "UI" the prefix is "ui/": "ui/ok" is taken, "ui/icons/ok" is not, for the slash after
    // the prefix.
    if (key.starts_with(prefix) && key.find('/', prefix.size()) == std::string::npos) {
      found.push_back(Measured(picture));
    }
  }
  if (found.empty()) NoteMissing(folder);
  // The map has no order of its own, so the result needs sorting to be the same each time.
  std::ranges::sort(found, {}, &Picture::name);
  return found;
}

std::optional<std::string> Resources::FindText(std::string_view path) {
  const auto replaced = replacedTexts_.find(ToLower(path));
  // A replacement without text ends the search here: the caller gets nothing, the file is not read
  // and no miss is noted.
  if (replaced != replacedTexts_.end()) return replaced->second;
  const std::string* file = FindFile(path);
  return file ? ReadWholeFile(*file) : std::nullopt;
}

const std::string* Resources::FindFile(std::string_view path) { return Find(files_, path); }

void Resources::AddTemplate(std::string_view path, Template build) {
  templates_[ToLower(path)] = std::move(build);
}

const Resources::Template* Resources::FindTemplate(std::string_view path) {
  return Find(templates_, path);
}

void Resources::ReplaceText(std::string_view path, std::optional<std::string> text) {
  // Replaces an earlier text for the same path; the file itself is untouched.
  replacedTexts_[ToLower(path)] = std::move(text);
}

}  // namespace rv
