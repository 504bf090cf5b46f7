#pragma once
// Timed routines: C++20 coroutines started on a behaviour. A routine's body runs at once, up to its
// first wait; the runtime resumes it later. Write one as a member function returning Routine:
//
//   Routine Door::Open(float seconds) {      // parameters by value: references would dangle
//     co_await WaitForSeconds(seconds);      // scaled time; never resumes while the time scale is 0
//     co_await NextFrame();
//     co_await NextPhysicsStep();
//     co_await StartRoutine(Other());        // waits until Other has finished
//   }
//   StartRoutine(Open(0.5f));
//
// A routine dies with its behaviour's object and when that object is deactivated; disabling only
// the behaviour does not stop it. Never write a routine as a capturing lambda (the captures die
// with the lambda while the frame lives on).
#include <cstdint>
#include <exception>

#include "engine/routine/Coroutine.h"
#include "engine/routine/RoutineFrames.h"

namespace engine {

class Routine;

namespace routine_detail {
struct FinalAwaiter {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> finished) const noexcept;
  void await_resume() const noexcept {}
};
}  // namespace routine_detail

/// The return type of a routine body. Move-only; starting it hands the frame to the runtime.
class Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    routine_detail::FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    [[noreturn]] void unhandled_exception() const noexcept { std::terminate(); }

    std::uint32_t slot = 0;  // index in the scheduler's table once started

    static void* operator new(std::size_t bytes) { return RoutineFrames::Allocate(bytes); }
    static void operator delete(void* frame, std::size_t bytes) { RoutineFrames::Free(frame, bytes); }
  };

  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&&) = delete;
  Routine(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();  // never started
  }

 private:
  friend class RoutineScheduler;
  explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
  std::coroutine_handle<promise_type> Release() {
    auto h = handle_;
    handle_ = {};
    return h;
  }
  std::coroutine_handle<promise_type> handle_;
};

using RoutineHandle = std::coroutine_handle<Routine::promise_type>;

/// Names a started routine. Awaiting it waits until it has finished (at once if it already has).
class RoutineRef {
 public:
  RoutineRef() = default;
  /// Still running (started, not finished, not stopped).
  bool running() const;

  bool await_ready() const { return !running(); }
  bool await_suspend(RoutineHandle waiter) const;
  void await_resume() const {}

 private:
  friend class RoutineScheduler;
  RoutineRef(std::uint32_t slot, std::uint32_t generation) : slot_(slot), generation_(generation) {}
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

/// Waits `seconds` of scaled time: resumes in the first frame at which that much game time has
/// passed (after Update), never while the time scale is 0.
struct WaitForSeconds {
  explicit WaitForSeconds(float s) : seconds(s) {}
  float seconds;
  bool await_ready() const { return false; }
  void await_suspend(RoutineHandle waiter) const;
  void await_resume() const {}
};

/// Waits `seconds` of real time, whatever the time scale.
struct WaitForSecondsRealtime {
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  float seconds;
  bool await_ready() const { return false; }
  void await_suspend(RoutineHandle waiter) const;
  void await_resume() const {}
};

/// Resumes in the next frame, after Update.
struct NextFrame {
  bool await_ready() const { return false; }
  void await_suspend(RoutineHandle waiter) const;
  void await_resume() const {}
};

/// Resumes after the next physics step and its contact callbacks.
struct NextPhysicsStep {
  bool await_ready() const { return false; }
  void await_suspend(RoutineHandle waiter) const;
  void await_resume() const {}
};

}  // namespace engine
