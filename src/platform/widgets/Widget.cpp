/*
 * Lets canvases, groups and named panels act on everything below them, through the inherited state
 * or by switching panels on and off. A canvas replays its entrance, if it has one, whenever it is
 * enabled.
 */
#include "platform/widgets/Widget.h"

#include "platform/motion/Animator.h"
#include "platform/scene/Scene.h"

namespace rv {
namespace {

void SetPanelActive(std::string_view name, std::string_view category, bool active) {
  for (const Ref<NamedPanel>& panel : Scene::Current().Root().GetAllInChildren<NamedPanel>()) {
    if (panel->Owner().name == name && panel->category == category) panel->SetActive(active);
  }
}

}  // namespace

void Canvas::OnEnabled() {
  if (const auto entrance = Owner().Get<Entrance>()) entrance->Replay();
}

void CanvasGroup::Affect(Inherited& state) const {
  if (!Enabled()) return;
  // Nested groups multiply, so 0.5 inside 0.5 gives 0.25. An inner group cannot restore visibility
  // or clicks that an outer one took away.
  state.alpha *= alpha;
  state.visible &= alpha > 0;
  state.interactable &= interactable;
  state.catchesClicks &= catchesClicks;
  state.graded |= graded;
}

void NamedPanel::Show(std::string_view name, std::string_view category) {
  SetPanelActive(name, category, true);
}

void NamedPanel::Hide(std::string_view name, std::string_view category) {
  SetPanelActive(name, category, false);
}

}  // namespace rv
