/*
 * Checks the settings first, then hands the engine the templates and both scene builders, and only
 * then asks for a scene. A setting of the wrong length throws before the engine is touched.
 */
#include "scenes/Game.h"

#include <stdexcept>

#include "platform/base/Strings.h"
#include "platform/host/Engine.h"
#include "scenes/GameScene.h"
#include "scenes/StartScene.h"
#include "ui/UIManager.h"

namespace rv {
namespace {

void RequireSetting(const std::string& key, std::size_t length) {
  if (Settings::Text(key).size() == length) return;
  throw std::runtime_error(Format("the setting {} must be {} characters long", key, length));
}

}  // namespace

void InstallGame(Engine& engine) {
  // With a broken key a good save would pass for a damaged one.
  RequireSetting("saveKey", 32);
  RequireSetting("saveIv", 16);
  AddTemplates(engine.resources);
  engine.AddScene("Start", BuildStartScene);
  engine.AddScene("Railvault", BuildGameScene);
  // Scenes are numbered in the order they were added, so 0 means "Start".
  engine.RequestScene(0);
}

std::string ScreenStateName() {
  return UIManager::instance ? UIManager::StateName(UIManager::CurrentState) : "";
}

}  // namespace rv
