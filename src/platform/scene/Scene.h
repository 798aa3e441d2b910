#pragma once

#include <exception>
#include <string>
#include <vector>

#include "platform/scene/Object.h"
#include "platform/time/Scheduler.h"

namespace rv {

/// The tree of objects, and the order in which their components are notified. One at a time.
class Scene {
 public:
  /// Errors that escape a notification are logged and appended to `faults`; the frame goes on.
  explicit Scene(std::vector<std::string>& faults);
  ~Scene();

  static Scene& Current();

  /// The unnamed parent of the top-level objects.
  Object& Root() { return root_; }
  Scheduler& Timers() { return timers_; }
  int ObjectCount();

  /// Runs `build`, and only then notifies the components that it added.
  void Build(const Action& build);
  void StartPending();
  void PhysicsStep();
  void Frame();
  void DestroyDoomed();
  void Pause() { Broadcast(&Component::OnPause); }
  void Resume() { Broadcast(&Component::OnResume); }
  void Quit() { Broadcast(&Component::OnQuit); }

  template <class Step>
  void Guarded(const Step& step) {
    try {
      step();
    } catch (const std::exception& error) {
      ReportFault(error.what());
    }
  }

 private:
  friend class Component;
  friend class Object;
  using Notification = void (Component::*)();

  void Introduce(Component& component);
  void Synchronise(Component& component);
  void Doom(Object& object) { doomed_.emplace_back(&object); }
  void Remove(Object& object);
  void Notify(Component& component, Notification notification);
  void NotifyAll(std::vector<Component*>& list, Notification notification, bool Component::*wants);
  void Broadcast(Notification notification);
  void ReportFault(const std::string& what);

  std::vector<std::string>& faults_;
  Object root_;
  Scheduler timers_;
  /// Collects the new components while a Build is under way.
  std::vector<Component*>* building_ = nullptr;
  std::vector<Ref<Component>> unstarted_;
  std::vector<Component*> stepping_;
  std::vector<Component*> framing_;
  std::vector<Ref<Object>> doomed_;
};

}  // namespace rv
