#pragma once

#include <array>
#include <span>
#include <vector>

namespace rv {

struct HelpPoint {
  const char* picture;
  const char* heading;
  const char* text;
};

struct HelpTopic {
  const char* title;
  /// Pictures that stand side by side at the head of the page.
  std::vector<const char*> scene;
  std::array<HelpPoint, 3> points;
  /// The pictures stand under an open sky; off for those that bring their own background.
  bool outdoors = true;
};

/// In the order in which a player meets them.
std::span<const HelpTopic> HelpTopics();

}  // namespace rv
