/*
 * Suspends a routine for three seconds before loading the game scene.
 */
#include "services/MainMenuLoader.h"

#include "platform/host/Application.h"

namespace rv {

Routine MainMenuLoader::LoadGame() {
  co_await Seconds(3);
  Application::LoadScene("Railvault");
}

}  // namespace rv
