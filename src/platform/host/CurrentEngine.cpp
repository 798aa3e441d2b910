// The short ways to the running engine, kept together so that no other folder depends on it.

#include "platform/base/Log.h"
#include "platform/host/Application.h"
#include "platform/host/Engine.h"

namespace rv {

// Engine::Current throws when no engine is running, so these may be used only during an engine's
// life. The references must not be kept beyond it.
Fonts& Fonts::Current() { return Engine::Current().fonts; }
GameServices& GameServices::Current() { return *Engine::Current().host.services; }
Pointer& Pointer::Current() { return Engine::Current().pointer; }
Preferences& Preferences::Current() { return Engine::Current().preferences; }
Resources& Resources::Current() { return Engine::Current().resources; }
SoundDevice& SoundDevice::Current() { return *Engine::Current().host.sound; }
Storage& Storage::Current() { return *Engine::Current().host.storage; }
VideoService& VideoService::Current() { return *Engine::Current().host.videos; }

int Random::Int(int low, int high) { return Engine::Current().host.random->Int(low, high); }

float Random::Float(float low, float high) {
  return Engine::Current().host.random->Float(low, high);
}

DateTime Clock::Now() { return Engine::Current().host.clock->Now(); }

int Clock::LocalDay(DateTime at) {
  // The offset is asked for at the given moment, since it may change over the year. At 23:00 UTC
  // with an offset of two hours, local time is 01:00, so the count is already that of the next
  // day.
  const DateTime local = at.Plus(Engine::Current().host.clock->UtcOffset(at));
  return static_cast<int>(local.ticks / DateTime::kTicksPerSecond / 86400);
}

const std::string& Settings::Text(const std::string& key) {
  return Engine::Current().host.settings.values[key];
}

Ref<Object> Object::Instantiate(std::string_view path) {
  // Stays null when no template has this path, so callers must check the result.
  Ref<Object> object;
  if (const Resources::Template* build = Resources::Current().FindTemplate(path)) {
    Scene::Current().Build([&] { object = &(*build)(); });
  }
  return object;
}

// These only leave a request with the engine; the running scene lives on until the end of the
// frame.
void Application::LoadScene(std::string_view name) { Engine::Current().RequestScene(name); }
void Application::LoadScene(int buildIndex) { Engine::Current().RequestScene(buildIndex); }
void Application::Quit() { Engine::Current().RequestQuit(); }
bool Application::CallOffQuit() { return Engine::Current().CallOffQuit(); }
void Application::Abandon(std::string why) { Engine::Current().Abandon(std::move(why)); }

bool Application::OpenWebPage(const std::string& address) {
  // The comparison heeds case, so an address that starts with capitals is refused too.
  if (!address.starts_with("http://") && !address.starts_with("https://")) {
    Log::Warning("Not a web address: {}", address);
    return false;
  }
  Engine::Current().host.browser(address);
  // Says that the address was handed to the browser, not that a page was shown.
  return true;
}

Vec2 Application::ScreenSize() {
  const View& view = Engine::Current().host.view;
  return {view.width, view.height};
}

}  // namespace rv
