#include "platform/scene/Scene.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/base/Log.h"

namespace rv {
namespace {

constexpr std::size_t kMostFaultsKept = 100;
Scene* current = nullptr;

}  // namespace

Scene::Scene(std::vector<std::string>& faults) : faults_(faults) { current = this; }

Scene::~Scene() {
  // Everything is disabled first, while all that a handler may refer to still exists. Nothing may
  // escape from here: short of memory, the handlers that cannot be told are passed over.
  try {
    for (const Ref<Object>& object : root_.Children()) object->SetActive(false);
  } catch (...) {
  }
  while (root_.ChildCount() > 0) {
    Object& object = root_.ChildAt(0);
    try {
      object.SetActive(false);
    } catch (...) {
    }
    Remove(object);
  }
  current = nullptr;
}

Scene& Scene::Current() {
  if (!current) throw std::logic_error("no scene is loaded");
  return *current;
}

int Scene::ObjectCount() {
  int count = -1;
  root_.ForEach([&count](Object&) { ++count; });
  return count;
}

void Scene::Build(const Action& build) {
  if (building_) return build();
  std::vector<Component*> added;
  building_ = &added;
  try {
    Guarded(build);
  } catch (...) {
    // A fault that could not be reported for want of memory; the next build starts its own list.
    building_ = nullptr;
    throw;
  }
  building_ = nullptr;
  for (Component* component : added) Notify(*component, &Component::OnCreated);
  for (Component* component : added) component->created_ = true;
  for (Component* component : added) Synchronise(*component);
}

void Scene::Introduce(Component& component) {
  Build([&] { building_->push_back(&component); });
}

void Scene::Synchronise(Component& component) {
  const bool live = component.created_ && component.enabled_ && component.owner_->ActiveInScene();
  if (live == component.live_) return;
  component.live_ = live;
  if (live && !component.started_) unstarted_.emplace_back(&component);
  Notify(component, live ? &Component::OnEnabled : &Component::OnDisabled);
}

void Scene::StartPending() {
  for (std::size_t i = 0; i < unstarted_.size(); ++i) {
    Component* component = unstarted_[i];
    if (!component || !component->live_ || component->started_) continue;
    component->started_ = true;
    stepping_.push_back(component);
    framing_.push_back(component);
    Notify(*component, &Component::OnStarted);
  }
  unstarted_.clear();
}

void Scene::PhysicsStep() {
  NotifyAll(stepping_, &Component::OnPhysicsStep, &Component::wantsSteps_);
}

void Scene::Frame() { NotifyAll(framing_, &Component::OnFrame, &Component::wantsFrames_); }

void Scene::NotifyAll(std::vector<Component*>& list, Notification notification,
                      bool Component::*wants) {
  StartPending();
  bool someLeft = false;
  for (Component* component : list) {
    if (!component->live_) continue;
    Notify(*component, notification);
    someLeft |= !(component->*wants);
  }
  if (someLeft) std::erase_if(list, [wants](Component* each) { return !(each->*wants); });
}

void Scene::DestroyDoomed() {
  for (std::size_t i = 0; i < doomed_.size(); ++i) {
    if (Object* object = doomed_[i]) Remove(*object);
  }
  doomed_.clear();
}

// Once the object is inactive this needs no memory, as the scene's end relies on.
void Scene::Remove(Object& object) {
  object.SetActive(false);
  const auto dies = [&object](const Component* each) {
    for (const Object* above = each->owner_; above; above = above->parent_) {
      if (above == &object) return true;
    }
    return false;
  };
  std::erase_if(stepping_, dies);
  std::erase_if(framing_, dies);
  object.Detach();
}

void Scene::Broadcast(Notification notification) {
  StartPending();
  std::vector<Component*> live;
  root_.ForEach([&live](Object& object) {
    for (const auto& component : object.components_) {
      if (component->live_) live.push_back(component.get());
    }
  });
  for (Component* component : live) Notify(*component, notification);
}

void Scene::Notify(Component& component, Notification notification) {
  try {
    (component.*notification)();
  } catch (const std::exception& error) {
    ReportFault(Format("{} (in {} on {})", error.what(), typeid(component).name(),
                       component.Owner().Path()));
  }
}

void Scene::ReportFault(const std::string& what) {
  // A fault of every frame is told once, so that it cannot push everything else out of the log.
  if (faults_.size() >= kMostFaultsKept || std::ranges::count(faults_, what) > 0) return;
  Log::Error("Fault: {}", what);
  faults_.push_back(what);
}

}  // namespace rv
