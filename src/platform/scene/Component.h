#pragma once

#include <functional>
#include <string_view>

#include "platform/scene/Ref.h"
#include "platform/time/Routine.h"

namespace rv {

class Object;
class Widget;

using Action = std::function<void()>;

/// Behaviour attached to an object, and destroyed with it.
///
/// Of the components made together (a scene, a template), all get OnCreated in the order in which
/// they were added, active or not; then the active ones get OnEnabled in that order. OnStarted
/// follows once, in the order of enabling, before the component's first frame or physics step.
class Component : public Referable {
 public:
  virtual ~Component() = default;

  Object& Owner() const { return *owner_; }
  /// Shows or hides the whole object; SetEnabled switches this component alone.
  void SetActive(bool active);
  void SetEnabled(bool enabled);
  bool Enabled() const { return enabled_; }
  /// Enabled, on an object that is active in the scene.
  bool Live() const { return live_; }

  // Routines and calls go on while the object is inactive and end when it is destroyed.

  /// Runs the routine up to its first wait before returning.
  void StartRoutine(Routine routine) { StartRoutine("", std::move(routine)); }
  void StartRoutine(std::string_view name, Routine routine);
  void CallAfter(std::string_view name, double seconds, Action action);
  void CallEvery(std::string_view name, double first, double period, Action action);
  /// Ends every routine and call of this component that has the name.
  void Cancel(std::string_view name);
  bool IsPending(std::string_view name) const;

  virtual Widget* AsWidget() { return nullptr; }

 protected:
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  virtual void OnStarted() {}
  // The defaults take the component off the engine's lists; an override never calls them.
  virtual void OnPhysicsStep() { wantsSteps_ = false; }
  virtual void OnFrame() { wantsFrames_ = false; }
  virtual void OnDisabled() {}
  virtual void OnPause() {}
  virtual void OnResume() {}
  virtual void OnQuit() {}

 private:
  friend class Object;
  friend class Scene;

  Object* owner_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool live_ = false;
  bool started_ = false;
  bool wantsSteps_ = true;
  bool wantsFrames_ = true;
};

}  // namespace rv
