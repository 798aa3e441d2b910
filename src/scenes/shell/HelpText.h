#pragma once

#include <array>
#include <span>

namespace rv {

struct HelpPoint {
  const char* picture;
  const char* heading;
  const char* text;
};

struct HelpTopic {
  const char* title;
  /// Pictures that stand side by side at the head of the page.
  std::array<const char*, 3> scene;
  std::array<HelpPoint, 3> points;
};

/// In the order in which a player meets them.
std::span<const HelpTopic> HelpTopics();

}  // namespace rv
