/*
 * Passes a component's requests on to its object or to the current scene, whose timers hold the
 * routines and calls under the component and a name. A current scene is therefore needed.
 */
#include "platform/scene/Component.h"

#include "platform/scene/Scene.h"

namespace rv {

void Component::SetActive(bool active) { owner_->SetActive(active); }

void Component::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  // Changed before the scene is told, so that a handler sees the new value.
  enabled_ = enabled;
  Scene::Current().Synchronise(*this);
}

void Component::StartRoutine(std::string_view name, Routine routine) {
  Scene::Current().Timers().Start(*this, name, std::move(routine));
}

void Component::CallAfter(std::string_view name, double seconds, Action action) {
  // The period of 0 stands for a single call.
  Scene::Current().Timers().Call(*this, name, seconds, 0, std::move(action));
}

void Component::CallEvery(std::string_view name, double first, double period, Action action) {
  Scene::Current().Timers().Call(*this, name, first, period, std::move(action));
}

void Component::Cancel(std::string_view name) { Scene::Current().Timers().Cancel(*this, name); }

bool Component::IsPending(std::string_view name) const {
  return Scene::Current().Timers().IsPending(*this, name);
}

}  // namespace rv
