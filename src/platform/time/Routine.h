#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace rv {

/// A timed routine: a coroutine that waits with `co_await Seconds(0.1)` or `co_await NextFrame()`
/// and is run by Component::StartRoutine. It takes its arguments by value and is never a capturing
/// lambda, since both would be gone by the time it wakes.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    double wait = 0;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }

 private:
  friend class Scheduler;
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

/// Resumes in the first later frame by which that much game time has passed.
class Seconds : public std::suspend_always {
 public:
  explicit Seconds(double seconds) : seconds_(seconds) {}
  void await_suspend(Routine::Handle routine) const { routine.promise().wait = seconds_; }

 private:
  double seconds_;
};

inline Seconds NextFrame() { return Seconds(0); }

}  // namespace rv
