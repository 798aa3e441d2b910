#include "platform/scene/PerScene.h"

#include <vector>

namespace rv {
namespace {

// Made on first use and never destroyed, since statics of any file may register at any time.
std::vector<std::function<void()>>& Resets() {
  static auto* resets = new std::vector<std::function<void()>>;
  return *resets;
}

}  // namespace

void AddPerSceneReset(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void ResetPerSceneValues() {
  for (const auto& reset : Resets()) reset();
}

}  // namespace rv
