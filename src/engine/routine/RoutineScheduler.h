#pragma once
#include <cstdint>
#include <vector>

#include "engine/routine/Routine.h"

namespace engine {

class Behaviour;

/// Owns every started routine and resumes them at the points of the player loop. One per runtime,
/// reachable through Current() while it lives. A routine's wait state lives in its own entry, so a
/// frame costs one pass over the waiting entries and no allocation once the lists have grown.
class RoutineScheduler {
 public:
  RoutineScheduler();
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  static RoutineScheduler& Current();

  /// Runs the body up to its first wait. Refused (logged) when the owner's object is inactive.
  RoutineRef Start(Behaviour& owner, Routine routine);
  void Stop(RoutineRef routine);
  void StopAll(Behaviour& owner);

  /// Loop points: after Update (frame and time waits), after each physics step's callbacks.
  void ResumeAfterUpdate();
  void ResumeAfterPhysicsStep();

  /// Routines started and not yet finished or stopped.
  int runningCount() const { return running_; }

  // Used by the awaitables.
  void WaitScaled(RoutineHandle waiter, float seconds);
  void WaitRealtime(RoutineHandle waiter, float seconds);
  void WaitFrame(RoutineHandle waiter);
  void WaitPhysicsStep(RoutineHandle waiter);
  bool WaitFor(RoutineHandle waiter, RoutineRef target);
  void Finished(std::uint32_t slot);
  bool IsRunning(RoutineRef routine) const;

 private:
  struct Slot {
    RoutineHandle handle;
    Behaviour* owner = nullptr;
    std::uint32_t generation = 0;
    bool executing = false;  // inside resume: destroying the frame now would pull the stack away
    bool stopped = false;    // stop requested while executing; destroyed when it suspends
    bool finished = false;
    std::uint32_t continuation = kNone;  // slot of a routine awaiting this one
    std::uint32_t continuationGeneration = 0;
  };
  enum class Clock : std::uint8_t { Frame, Scaled, Real };
  struct FrameWait {
    std::uint32_t slot;
    std::uint32_t generation;
    Clock clock;
    int frame;     // frame in which the wait began: a frame wait resumes in a later frame
    double until;  // for timed waits, on `clock`
  };
  struct StepWait {
    std::uint32_t slot;
    std::uint32_t generation;
    std::uint64_t stepsDone;  // physics steps completed when the wait began
  };
  static constexpr std::uint32_t kNone = 0xffffffffu;

  void Resume(std::uint32_t slot);
  void Release(std::uint32_t slot);
  bool Alive(std::uint32_t slot, std::uint32_t generation) const;
  FrameWait MakeFrameWait(RoutineHandle waiter, Clock clock, double until) const;

  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
  std::vector<FrameWait> frameWaits_;
  std::vector<FrameWait> frameScratch_;
  std::vector<StepWait> stepWaits_;
  std::vector<StepWait> stepScratch_;
  int running_ = 0;
};

}  // namespace engine
