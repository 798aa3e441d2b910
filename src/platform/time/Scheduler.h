#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace rv {

/// A scene's timed routines and delayed calls. Those due in a frame run in the order of their
/// starting, and none in the frame in which it was started or last ran.
class Scheduler {
 public:
  void Start(Component& owner, std::string_view name, Routine routine);
  /// A `period` of 0 calls once.
  void Call(Component& owner, std::string_view name, double delay, double period, Action action);
  void Cancel(const Component& owner, std::string_view name);
  bool IsPending(const Component& owner, std::string_view name) const;
  void RunDue();

 private:
  struct Task {
    Ref<Component> owner;
    std::string name;
    double due = 0;
    double period = 0;
    long long frame = 0;
    bool ended = false;
    Routine routine;
    Action action;

    bool Is(const Component& component, std::string_view called) const;
  };

  Task& Add(Component& owner, std::string_view name);
  static void Resume(Task& task);
  static void Run(Task& task);

  std::vector<std::unique_ptr<Task>> tasks_;
};

}  // namespace rv
