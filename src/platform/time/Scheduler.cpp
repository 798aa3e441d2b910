/*
 * Runs routines and delayed calls for components, by game time. Start resumes a routine at once up
 * to its first wait, while Call only queues; after that RunDue runs whatever is due, at most once
 * a frame each. Ended tasks are only marked, and RunDue erases them after its loop, so a running
 * task can cancel itself or others.
 */
#include "platform/time/Scheduler.h"

#include <algorithm>

#include "platform/scene/Scene.h"
#include "platform/time/Time.h"

namespace rv {

bool Scheduler::Task::Is(const Component& component, std::string_view called) const {
  return !ended && owner.Get() == &component && name == called;
}

Scheduler::Task& Scheduler::Add(Component& owner, std::string_view name) {
  // Each task has its own allocation, so references to it survive the growth of the vector when a
  // running task adds another.
  Task& task = *tasks_.emplace_back(std::make_unique<Task>());
  task.owner = &owner;
  task.name = name;
  task.frame = Time::FrameCount();
  return task;
}

void Scheduler::Start(Component& owner, std::string_view name, Routine routine) {
  Task& task = Add(owner, name);
  task.routine = std::move(routine);
  Scene::Current().Guarded([&task] { Resume(task); });
}

void Scheduler::Call(Component& owner, std::string_view name, double delay, double period,
                     Action action) {
  Task& task = Add(owner, name);
  task.due = Time::SinceStart() + delay;
  task.period = period;
  task.action = std::move(action);
}

// A task is only marked here, since it may be the one that is running.
void Scheduler::Cancel(const Component& owner, std::string_view name) {
  for (const auto& task : tasks_) {
    if (task->Is(owner, name)) task->ended = true;
  }
}

bool Scheduler::IsPending(const Component& owner, std::string_view name) const {
  return std::ranges::any_of(tasks_, [&](const auto& task) { return task->Is(owner, name); });
}

void Scheduler::RunDue() {
  // With the tolerance, a task due at 0.3 runs when the summed time is 0.29999999.
  const double now = Time::SinceStart() + Time::kTolerance;
  const long long frame = Time::FrameCount();
  bool someEnded = false;
  // Goes by index because a task may append others while it runs. The loop reaches those too, but
  // they bear this frame's number and wait.
  for (std::size_t i = 0; i < tasks_.size(); ++i) {
    Task& task = *tasks_[i];
    if (!task.owner) task.ended = true;
    if (!task.ended && task.due <= now && task.frame != frame) {
      task.frame = frame;
      Scene::Current().Guarded([&task] { Run(task); });
    }
    someEnded |= task.ended;
  }
  if (someEnded) std::erase_if(tasks_, [](const auto& task) { return task->ended; });
}

void Scheduler::Run(Task& task) {
  if (task.routine.handle_) return Resume(task);
  // Counts from the due time, not from now, so lateness does not add up: with a period of 1, a
  // call due at 3 and run at 3.02 is next due at 4. Both fields are settled before the action, so
  // a Cancel from within it is not overwritten.
  task.due += task.period;
  task.ended = task.period <= 0;
  task.action();
}

void Scheduler::Resume(Task& task) {
  const Routine::Handle handle = task.routine.handle_;
  handle.resume();
  task.due = Time::SinceStart() + handle.promise().wait;
  if (handle.done()) task.ended = true;
  // Thrown only once the task is marked as ended, so a failed routine is never resumed again.
  if (handle.promise().error) std::rethrow_exception(handle.promise().error);
}

}  // namespace rv
