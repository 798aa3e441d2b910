#pragma once

#include <string>

#include "core/Declarations.h"
#include "platform/scene/Component.h"

// Small components for trying things out. None of them takes part in play.
namespace rv {

/// For a control that leads to another scene.
class SceneChanger : public Component {
 public:
  void ChangeScene(int buildIndex);
};

/// Makes one delayed call, which does nothing.
class Delete : public Component {
 public:
  void ChangeScene() {}

 private:
  void OnStarted() override;
};

/// For a control that makes a car work out its offline goods again.
class quiter : public Component {
 public:
  void CalculateCraftTest();

  std::string targetScene;
  Ref<store> _store;
};

class savMav : public Component {};

class scriptDailyRewards : public Component {};

/// Logs the daily rewards' clock on every frame.
class scriptUnlockDailyRewards : public Component {
 public:
  std::string worldClockUrl;
  std::string worldClockFMT = "yyyy-MM-dd'T'HH:mmzzz";

 private:
  void OnCreated() override;
  void OnFrame() override;
};

}  // namespace rv
