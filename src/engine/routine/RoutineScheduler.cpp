/*
 * Keeps started coroutines in a table of slots and resumes each one when its wait is over. Start
 * takes over the frame and runs it at once; a co_await ends in one of the Wait methods, which note
 * the slot with its generation, and the two ResumeAfter methods run the entries that are due. When
 * a body ends, Finished resumes the routine awaiting it, and Resume then releases the slot.
 * Generations change on start and on release, so refs and queued waits from an earlier use no
 * longer match.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Check.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
RoutineScheduler* current = nullptr;
// Waits are compared with a little slack so that, say, six 1/60 s frames count as 0.1 s.
constexpr double kTimeSlack = 1e-6;
}  // namespace

RoutineScheduler::RoutineScheduler() {
  Check(!current, "a second RoutineScheduler while one lives: one runtime at a time");
  current = this;
  slots_.reserve(256);
  frameWaits_.reserve(256);
  frameScratch_.reserve(256);
  stepWaits_.reserve(64);
  stepScratch_.reserve(64);
}

// `current` is cleared last, so destructors of a frame's locals can still reach Current().
RoutineScheduler::~RoutineScheduler() {
  for (Slot& s : slots_) {
    if (s.handle) s.handle.destroy();
  }
  current = nullptr;
}

RoutineScheduler& RoutineScheduler::Current() {
  Check(current, "RoutineScheduler::Current() with no runtime running");
  return *current;
}

// A refused routine's frame is destroyed by the parameter's own destructor. The empty ref returned
// has generation 0, which never counts as running, so awaiting it continues at once.
RoutineRef RoutineScheduler::Start(Behaviour& owner, Routine routine) {
  if (!owner.gameObject().activeInHierarchy() || owner.gameObject().destroying_) {
    Log::Write("Routine not started: \"" + owner.gameObject().name + "\" is inactive");
    return {};
  }
  std::uint32_t index;
  if (free_.empty()) {
    slots_.push_back({});
    index = static_cast<std::uint32_t>(slots_.size() - 1);
  } else {
    index = free_.back();
    free_.pop_back();
  }
  Slot& s = slots_[index];
  s.handle = routine.Release();
  s.handle.promise().slot = index;
  s.owner = &owner;
  // Skips 0 when the counter wraps, as 0 means no routine. A slot's first routine gets 1, its
  // release makes that 2, and the next start 3.
  s.generation = s.generation + 1 == 0 ? 1 : s.generation + 1;
  s.executing = s.stopped = s.finished = false;
  s.continuation = kNone;
  // Taken before Resume: the body may finish at once and release the slot, or start others and
  // grow the table, leaving `s` dangling.
  const RoutineRef ref(index, s.generation);
  // Listed with the owner before the body runs, so that a StopAll from inside the body finds it.
  owner.routines_.push_back(index);
  ++running_;
  Resume(index);
  return ref;
}

// A routine marked stopped counts as dead at once, although its frame lives until it suspends.
bool RoutineScheduler::Alive(std::uint32_t slot, std::uint32_t generation) const {
  return slot < slots_.size() && slots_[slot].generation == generation && slots_[slot].handle &&
         !slots_[slot].finished && !slots_[slot].stopped;
}

bool RoutineScheduler::IsRunning(RoutineRef routine) const {
  return routine.generation_ != 0 && Alive(routine.slot_, routine.generation_);
}

void RoutineScheduler::Resume(std::uint32_t slot) {
  slots_[slot].executing = true;
  RoutineHandle handle = slots_[slot].handle;
  handle.resume();
  Slot& s = slots_[slot];  // the table may have grown meanwhile
  s.executing = false;
  // The frame is suspended by now, at a wait or at its end, so it can be destroyed. A wait it has
  // just queued is skipped later, as its generation no longer matches.
  if (s.finished || s.stopped) Release(slot);
}

void RoutineScheduler::Release(std::uint32_t slot) {
  Slot& s = slots_[slot];
  if (s.owner) {
    auto& owned = s.owner->routines_;
    auto* it = std::find(owned.begin(), owned.end(), slot);
    if (it != owned.end()) owned.erase(it);
  }
  RoutineHandle handle = s.handle;
  s.handle = {};
  s.owner = nullptr;
  s.generation = s.generation + 1 == 0 ? 1 : s.generation + 1;
  --running_;
  free_.push_back(slot);
  // Last, when the slot is already free: destructors of the frame's locals may call back into the
  // scheduler, reuse this slot or grow the table, so `s` must not be used afterwards.
  handle.destroy();
}

// A routine that stops itself runs on to its next suspension or its end, where Resume releases it.
void RoutineScheduler::Stop(RoutineRef routine) {
  if (!IsRunning(routine)) return;
  if (slots_[routine.slot_].executing) {
    slots_[routine.slot_].stopped = true;
  } else {
    Release(routine.slot_);
  }
}

void RoutineScheduler::StopAll(Behaviour& owner) {
  // Each pass takes one entry off the list, directly or through Release. The list is read afresh
  // because destroying a frame may change it.
  while (!owner.routines_.empty()) {
    const std::uint32_t slot = owner.routines_.back();
    if (slots_[slot].executing) {
      // It is on the stack right now; it is destroyed when it next suspends.
      owner.routines_.pop_back();
      slots_[slot].stopped = true;
      // Keeps the later Release away from the behaviour, which may be gone by then.
      slots_[slot].owner = nullptr;
    } else {
      Release(slot);
    }
  }
}

// Runs inside the final suspension, so the awaiting routine continues within this call, before the
// finished one is released. The continuation is copied first because the table may grow, and a
// waiter stopped meanwhile fails the generation test.
void RoutineScheduler::Finished(std::uint32_t slot) {
  Slot& s = slots_[slot];
  s.finished = true;
  const std::uint32_t next = s.continuation;
  const std::uint32_t nextGeneration = s.continuationGeneration;
  if (next != kNone && Alive(next, nextGeneration)) Resume(next);
}

RoutineScheduler::FrameWait RoutineScheduler::MakeFrameWait(RoutineHandle waiter, Clock clock,
                                                            double until) const {
  const std::uint32_t slot = waiter.promise().slot;
  return {slot, slots_[slot].generation, clock, Time::frameCount(), until};
}

// At game time 10.0 a wait of 0.5 is due at 10.5.
void RoutineScheduler::WaitScaled(RoutineHandle waiter, float seconds) {
  frameWaits_.push_back(MakeFrameWait(waiter, Clock::Scaled, Time::preciseTime() + seconds));
}

void RoutineScheduler::WaitRealtime(RoutineHandle waiter, float seconds) {
  frameWaits_.push_back(MakeFrameWait(waiter, Clock::Real, Time::preciseUnscaledTime() + seconds));
}

void RoutineScheduler::WaitFrame(RoutineHandle waiter) {
  frameWaits_.push_back(MakeFrameWait(waiter, Clock::Frame, 0));
}

void RoutineScheduler::WaitPhysicsStep(RoutineHandle waiter) {
  const std::uint32_t slot = waiter.promise().slot;
  stepWaits_.push_back({slot, slots_[slot].generation, Time::fixedStepCount()});
}

bool RoutineScheduler::WaitFor(RoutineHandle waiter, RoutineRef target) {
  // False from await_suspend makes the waiter carry on without suspending.
  if (!IsRunning(target)) return false;
  const std::uint32_t slot = waiter.promise().slot;
  Slot& t = slots_[target.slot_];
  // There is room for one waiter per routine. A waiter that has since died is simply replaced; a
  // second live one resumes after a frame, whether or not the target has finished.
  if (t.continuation != kNone && Alive(t.continuation, t.continuationGeneration)) {
    Log::Write("A routine is already awaited by another routine; waiting one frame instead");
    WaitFrame(waiter);
    return true;
  }
  t.continuation = slot;
  t.continuationGeneration = slots_[slot].generation;
  return true;
}

void RoutineScheduler::ResumeAfterUpdate() {
  // Resumed routines queue new waits while this loop runs; the swap sends those to the other list,
  // so the one being read never changes. Both keep their capacity.
  frameScratch_.swap(frameWaits_);
  const int frame = Time::frameCount();
  const double scaledNow = Time::preciseTime() + kTimeSlack;
  const double realNow = Time::preciseUnscaledTime() + kTimeSlack;
  const bool timeFrozen = Time::timeScale() == 0.0f;
  for (const FrameWait& w : frameScratch_) {
    // Checked just before each resume, because a routine resumed earlier in this pass may have
    // stopped this one.
    if (!Alive(w.slot, w.generation)) continue;
    // Holds for timed waits too: a wait of 0 seconds begun in frame 7 resumes in frame 8 at the
    // earliest.
    bool due = w.frame < frame;
    // The frozen test matters for waits already due, such as one of 0 seconds, which the time
    // comparison alone would let through.
    if (due && w.clock == Clock::Scaled) due = !timeFrozen && scaledNow >= w.until;
    if (due && w.clock == Clock::Real) due = realNow >= w.until;
    if (due) {
      Resume(w.slot);
    } else {
      frameWaits_.push_back(w);
    }
  }
  frameScratch_.clear();
}

void RoutineScheduler::ResumeAfterPhysicsStep() {
  stepScratch_.swap(stepWaits_);
  const std::uint64_t steps = Time::fixedStepCount();
  for (const StepWait& w : stepScratch_) {
    if (!Alive(w.slot, w.generation)) continue;
    // A wait begun with 41 steps completed resumes once the count reaches 42.
    if (w.stepsDone < steps) {
      Resume(w.slot);
    } else {
      stepWaits_.push_back(w);
    }
  }
  stepScratch_.clear();
}

// Awaitables.

void routine_detail::FinalAwaiter::await_suspend(std::coroutine_handle<> finished) const noexcept {
  // The awaiter is declared before the promise type exists, so it gets an untyped handle; the
  // address turns it back into a routine's handle.
  RoutineScheduler::Current().Finished(RoutineHandle::from_address(finished.address()).promise().slot);
}

// Needs a live scheduler even for an empty ref, since Current() checks for one first.
bool RoutineRef::running() const {
  return RoutineScheduler::Current().IsRunning(*this);
}

bool RoutineRef::await_suspend(RoutineHandle waiter) const {
  return RoutineScheduler::Current().WaitFor(waiter, *this);
}

// The coroutine already counts as suspended here, so queuing its slot is enough; control then goes
// back to Resume.
void WaitForSeconds::await_suspend(RoutineHandle waiter) const {
  RoutineScheduler::Current().WaitScaled(waiter, seconds);
}

void WaitForSecondsRealtime::await_suspend(RoutineHandle waiter) const {
  RoutineScheduler::Current().WaitRealtime(waiter, seconds);
}

void NextFrame::await_suspend(RoutineHandle waiter) const {
  RoutineScheduler::Current().WaitFrame(waiter);
}

void NextPhysicsStep::await_suspend(RoutineHandle waiter) const {
  RoutineScheduler::Current().WaitPhysicsStep(waiter);
}

}  // namespace engine
