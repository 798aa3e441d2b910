#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/PerScene.h"

namespace rv {

struct tip {
  std::string tipKey;
  std::string tipText;
  std::string nextTipKey = "";
  /// Seconds; 0 or less means never.
  float nextTipDelay = 0;
  float autoHideDelay = -1;
  bool tipdisplayed = false;
};

/// The one-line hints of a new game, each shown once in a run.
class TipRotator : public Component {
 public:
  static inline auto& instance = PerScene<Ref<TipRotator>>();
  static inline auto& Tips = PerScene<std::vector<tip>>();
  /// Empty while no tip is shown.
  static inline auto& CurrentTipText = PerScene<std::string>();

  void DisplayTip(const std::string& KeyVal);
  void DisplayNextTip();
  void HideTip();
  void LoadTips();

  bool Active = true;
  std::string NextKeyToDisplay;

 private:
  void OnCreated() override;
  void OnStarted() override;
};

}  // namespace rv
