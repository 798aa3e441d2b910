/*
 * Lets Game.cpp register the game scene and its templates without Screens.h.
 */
#pragma once

namespace rv {

class Resources;

void BuildGameScene();
void AddTemplates(Resources& resources);

}  // namespace rv
