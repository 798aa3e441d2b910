#include "scenes/GameScene.h"

#include "scenes/kit/Kit.h"

namespace rv {

void BuildGameScene() { Node("CanvasMain").With<Canvas>(); }

void AddTemplates(Resources&) {}

}  // namespace rv
