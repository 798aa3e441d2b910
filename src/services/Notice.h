#pragma once

#include <string>

#include "core/Declarations.h"
#include "platform/scene/Object.h"
#include "platform/scene/PerScene.h"

namespace rv {

/// A banner that tells of a reward or of the game services for a few seconds, and blocks nothing.
class Notice : public Component {
 public:
  /// `picture` is a resource path. It replaces the notice that is showing.
  static void Show(const std::string& picture, const std::string& headline,
                   const std::string& detail);

  static constexpr double kSeconds = 3.5;

  Ref<Image> image;
  Ref<Label> headlineText;
  Ref<Label> detailText;

 private:
  void OnCreated() override { instance_ = this; }

  static inline auto& instance_ = PerScene<Ref<Notice>>();
};

}  // namespace rv
