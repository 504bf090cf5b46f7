/*
 * Runs an animation state machine over a shared, read-only controller. The setters change this
 * animator's own parameter values; Advance moves the clocks, fires the events they pass, finishes
 * a running blend and then takes the first transition that is ready. Clocks are compared in
 * normalized time, where 1 is one pass through a state. Event callbacks may call back into the
 * animator, so every change of state raises jumps_, which tells Advance to stop. The inverse
 * kinematics goals are only stored and returned here, apart from the state machine.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimatorSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// Where a state's clock stands on entry: just below 0, so that events and exit times at 0 are reached.
constexpr double kEntry = -1e-7;
// The name getters return references, so "no state" needs a string that outlives the call.
const std::string kNoName;

/// Whether a clock that moved from `before` to `after` reached `point`: at `point` + every whole number
/// when `repeating`, at `point` alone otherwise.
bool Reached(double before, double after, double point, bool repeating) {
  // A clock that stood still reaches nothing, so a paused animator does not repeat events.
  if (!(after > before)) return false;
  if (!repeating) return before < point && point <= after;
  // Counts whole passes of the point. For point 0.25, a move from 0.9 to 1.3 gives floor(1.05) = 1
  // against floor(0.65) = 0: reached. The start is excluded and the end included, so adjoining
  // steps do not report a point twice; a step over several passes reports it once.
  return std::floor(after - point) > std::floor(before - point);
}

const char* TypeName(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::Float:
      return "float";
    case AnimatorParameterType::Int:
      return "int";
    case AnimatorParameterType::Bool:
      return "bool";
    case AnimatorParameterType::Trigger:
      return "trigger";
  }
  return "?";
}

// Clamps to 0..1. The comparison is false for NaN, which std::min alone would not catch reliably.
float Weight(float w) {
  return w >= 0 ? std::min(w, 1.0f) : 0.0f;
}  // NaN reads 0
}  // namespace

void Animator::OnEnable() {
  AnimatorSystem::Current().Add(*this);
}
void Animator::OnDisable() {
  AnimatorSystem::Current().Remove(*this);
}

// Starts over with the controller's default values and default state; null leaves the animator
// idle.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  values_.clear();
  current_ = next_ = -1;
  // Raised even for a null controller, so that an event callback which removes the controller also
  // stops the running Advance.
  ++jumps_;
  if (!controller_) return;
  // values_ runs parallel to the controller's parameters: the index Find returns serves both.
  for (const AnimatorParameter& p : controller_->parameters()) {
    values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
  }
  if (controller_->defaultState() >= 0) Enter(controller_->defaultState());
}

// Returns the parameter's index, or -1 after a possible log line when there is no controller, no
// such name or the wrong type. Setters then do nothing and getters return false or 0. Callers that
// accept a single type pass it twice.
int Animator::Find(std::string_view name, Type type, Type alsoAccepted) const {
  AnimatorSystem& system = AnimatorSystem::Current();
  if (!controller_) {
    if (system.FirstWarning(name)) {
      Log::Write("Animator on \"" + gameObject().name + "\" has no controller; \"" + std::string(name) +
                 "\" ignored");
    }
    return -1;
  }
  const int p = controller_->FindParameter(name);
  if (p < 0) {
    if (system.FirstWarning(name)) {
      Log::Write("Animator on \"" + gameObject().name + "\": controller \"" + controller_->name() +
                 "\" has no parameter \"" + std::string(name) + "\"; ignored");
    }
    return -1;
  }
  const Type actual = controller_->parameters()[static_cast<std::size_t>(p)].type;
  if (actual != type && actual != alsoAccepted) {
    if (system.FirstWarning(name)) {
      Log::Write("Animator on \"" + gameObject().name + "\": parameter \"" + std::string(name) + "\" is a " +
                 TypeName(actual) + ", not a " + TypeName(type) + "; ignored");
    }
    return -1;
  }
  return p;
}

void Animator::SetBool(std::string_view name, bool value) {
  // A trigger is kept in the same flag as a bool, so both are accepted; setting a trigger to false
  // here equals ResetTrigger.
  if (const int p = Find(name, Type::Bool, Type::Trigger); p >= 0)
    values_[static_cast<std::size_t>(p)].flag = value;
}

bool Animator::GetBool(std::string_view name) const {
  const int p = Find(name, Type::Bool, Type::Trigger);
  return p >= 0 && values_[static_cast<std::size_t>(p)].flag;
}

// The flag stays set until a transition that tests it is taken, or until it is reset.
void Animator::SetTrigger(std::string_view name) {
  if (const int p = Find(name, Type::Trigger, Type::Trigger); p >= 0)
    values_[static_cast<std::size_t>(p)].flag = true;
}

void Animator::ResetTrigger(std::string_view name) {
  if (const int p = Find(name, Type::Trigger, Type::Trigger); p >= 0)
    values_[static_cast<std::size_t>(p)].flag = false;
}

void Animator::SetFloat(std::string_view name, float value) {
  if (const int p = Find(name, Type::Float, Type::Float); p >= 0)
    values_[static_cast<std::size_t>(p)].number = value;
}

float Animator::GetFloat(std::string_view name) const {
  const int p = Find(name, Type::Float, Type::Float);
  return p >= 0 ? values_[static_cast<std::size_t>(p)].number : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
  if (const int p = Find(name, Type::Int, Type::Int); p >= 0)
    values_[static_cast<std::size_t>(p)].integer = value;
}

int Animator::GetInteger(std::string_view name) const {
  const int p = Find(name, Type::Int, Type::Int);
  return p >= 0 ? values_[static_cast<std::size_t>(p)].integer : 0;
}

// Jumps straight to a state, dropping any blend under way. An unknown name leaves the current
// state running.
void Animator::Play(std::string_view state, float normalizedTime) {
  const int s = controller_ ? controller_->FindState(state) : -1;
  if (s < 0) {
    if (AnimatorSystem::Current().FirstWarning(state)) {
      Log::Write("Animator on \"" + gameObject().name + "\": no state \"" + std::string(state) +
                 "\" to play");
    }
    return;
  }
  Enter(s);
  const double length = controller_->states()[static_cast<std::size_t>(s)].length;
  // Negative start times count as 0. Starting at 0.5 in a state of 2 seconds sets the clock to 1
  // second.
  time_ = std::max(0.0, static_cast<double>(normalizedTime)) * length;
  // Just below the start point, so an event exactly there still fires on the next Advance, while
  // earlier ones in that pass are skipped.
  lastNormalized_ = time_ / length + kEntry;
}

const std::string& Animator::currentStateName() const {
  return current_ >= 0 ? controller_->states()[static_cast<std::size_t>(current_)].name : kNoName;
}

// Not wrapped: 2.5 is halfway through the third pass.
float Animator::normalizedTime() const {
  if (current_ < 0) return 0;
  return static_cast<float>(time_ / controller_->states()[static_cast<std::size_t>(current_)].length);
}

const std::string& Animator::nextStateName() const {
  return next_ >= 0 ? controller_->states()[static_cast<std::size_t>(next_)].name : kNoName;
}

// Reads 0 when no blend is running.
float Animator::transitionProgress() const {
  if (next_ < 0 || transitionDuration_ <= 0) return 0;
  return static_cast<float>(std::min(1.0, transitionElapsed_ / transitionDuration_));
}

// The state machine.

void Animator::Enter(int state) {
  // Makes the state current at once, its clock at the start and any blend cancelled.
  current_ = state;
  time_ = 0;
  lastNormalized_ = kEntry;
  next_ = -1;
  ++jumps_;
}

// Takes a transition: at once when it has no duration, otherwise as a blend in which both states
// run until Advance completes it.
void Animator::Begin(const AnimatorController::Transition& t) {
  // Uses up the triggers this transition tests, so one SetTrigger causes one transition. Triggers
  // it does not test stay set.
  for (const AnimatorController::Condition& c : t.conditions) {
    if (controller_->parameters()[static_cast<std::size_t>(c.parameter)].type == Type::Trigger) {
      values_[static_cast<std::size_t>(c.parameter)].flag = false;
    }
  }
  if (t.duration <= 0) {
    Enter(t.destination);
    return;
  }
  next_ = t.destination;
  nextTime_ = 0;
  nextLastNormalized_ = kEntry;
  transitionElapsed_ = 0;
  transitionDuration_ = t.duration;
  ++jumps_;
}

// Tests one condition. If and IfNot read the flag; Greater and Less read the float or the integer,
// by the parameter's type.
bool Animator::Holds(const AnimatorController::Condition& c) const {
  const Value& v = values_[static_cast<std::size_t>(c.parameter)];
  const bool isFloat = controller_->parameters()[static_cast<std::size_t>(c.parameter)].type == Type::Float;
  const float number = isFloat ? v.number : static_cast<float>(v.integer);
  switch (c.mode) {
    case AnimatorConditionMode::If:
      return v.flag;
    case AnimatorConditionMode::IfNot:
      return !v.flag;
    case AnimatorConditionMode::Greater:
      return number > c.threshold;
    case AnimatorConditionMode::Less:
      return number < c.threshold;
    case AnimatorConditionMode::Equals:
      // Thresholds are floats, so they are rounded before the integer comparison: 2.9999 matches
      // 3.
      return v.integer == static_cast<int>(std::lround(c.threshold));
    case AnimatorConditionMode::NotEqual:
      return v.integer != static_cast<int>(std::lround(c.threshold));
  }
  return false;
}

// Ready when the exit time, if there is one, was reached in this very step and all conditions
// hold. Without an exit time or conditions it is ready at once.
bool Animator::Ready(const AnimatorController::Transition& t, double before, double after) const {
  // Exit times below 1 come round on every pass: 0.75 is reached at 0.75, 1.75 and so on. From 1
  // up they are reached once, so 2 means after two full passes.
  if (t.hasExitTime && !Reached(before, after, t.exitTime, t.exitTime < 1)) return false;
  for (const AnimatorController::Condition& c : t.conditions) {
    if (!Holds(c)) return false;
  }
  return true;
}

// Fires the events the clock passed, in list order. False means a callback moved the state
// machine, and the caller must drop what it knew about the current state.
bool Animator::FireEvents(const AnimatorController::State& state, double before, double after) {
  const std::uint32_t jumps = jumps_;
  for (const AnimatorEvent& e : state.events) {
    if (!Reached(before, after, e.normalizedTime, state.loop)) continue;
    e.callback(*this);
    // The remaining events belong to a state that has been left or restarted.
    if (jumps_ != jumps) return false;
  }
  return true;
}

void Animator::Advance(float seconds) {
  if (current_ < 0) return;
  // Held for the frame: an event callback may replace the controller.
  const std::shared_ptr<const AnimatorController> controller = controller_;
  const auto& states = controller->states();
  // A speed of zero or below, or NaN, freezes the clocks; transitions without an exit time are
  // still tested.
  const double step = static_cast<double>(seconds) * (speed > 0 ? speed : 0.0f);

  const AnimatorController::State& state = states[static_cast<std::size_t>(current_)];
  double before = lastNormalized_;
  time_ += step * state.speed;
  double after = time_ / state.length;
  // Stored before the events fire, so a callback that calls Play has its new clock left alone.
  lastNormalized_ = after;
  if (!FireEvents(state, before, after)) return;

  // During a blend the incoming state runs on its own clock and fires its events too. No other
  // transition is considered until the blend ends.
  if (next_ >= 0) {
    const AnimatorController::State& next = states[static_cast<std::size_t>(next_)];
    const double nextBefore = nextLastNormalized_;
    nextTime_ += step * next.speed;
    const double nextAfter = nextTime_ / next.length;
    nextLastNormalized_ = nextAfter;
    if (!FireEvents(next, nextBefore, nextAfter)) return;
    // The blend is timed in animator time, without either state's own speed. With a duration of
    // 0.25 and steps of 0.1 it ends on the third step.
    transitionElapsed_ += step;
    // The slack keeps rounding in the sum from adding an extra frame.
    if (transitionElapsed_ + 1e-9 < transitionDuration_) return;
    current_ = next_;
    next_ = -1;
    // The incoming state keeps the time it gained during the blend instead of starting again.
    time_ = nextTime_;
    lastNormalized_ = nextAfter;
    // The checks below now concern the state just arrived in, so they need the interval its clock
    // covered in this step.
    before = nextBefore;
    after = nextAfter;
  }

  // Transitions from any state go before the current state's own, and in each list the first ready
  // one wins. At most one is taken per call.
  for (const AnimatorController::Transition& t : controller->anyStateTransitions()) {
    // Without this, a condition that stays true would restart the state on every frame.
    if (t.destination == current_ && !t.canTransitionToSelf) continue;
    if (Ready(t, before, after)) return Begin(t);
  }
  for (const AnimatorController::Transition& t : states[static_cast<std::size_t>(current_)].transitions) {
    if (Ready(t, before, after)) return Begin(t);
  }
}

// Inverse kinematics.

Animator::IKGoal* Animator::Goal(AvatarIKGoal goal) {
  // A negative goal turns into a huge index, so the one comparison rejects values off either end.
  // Setters then do nothing and getters return neutral values.
  const auto i = static_cast<std::size_t>(goal);
  return i < ik_.size() ? &ik_[i] : nullptr;
}

const Animator::IKGoal* Animator::Goal(AvatarIKGoal goal) const {
  const auto i = static_cast<std::size_t>(goal);
  return i < ik_.size() ? &ik_[i] : nullptr;
}

void Animator::SetIKPosition(AvatarIKGoal goal, Vec3 position) {
  if (IKGoal* g = Goal(goal)) g->position = position;
}

void Animator::SetIKRotation(AvatarIKGoal goal, Quat rotation) {
  if (IKGoal* g = Goal(goal)) g->rotation = rotation;
}

void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) {
  if (IKGoal* g = Goal(goal)) g->positionWeight = Weight(weight);
}

void Animator::SetIKRotationWeight(AvatarIKGoal goal, float weight) {
  if (IKGoal* g = Goal(goal)) g->rotationWeight = Weight(weight);
}

Vec3 Animator::GetIKPosition(AvatarIKGoal goal) const {
  const IKGoal* g = Goal(goal);
  return g ? g->position : Vec3(0.0f);
}

Quat Animator::GetIKRotation(AvatarIKGoal goal) const {
  const IKGoal* g = Goal(goal);
  // The identity rotation, with w first.
  return g ? g->rotation : Quat(1, 0, 0, 0);
}

float Animator::GetIKPositionWeight(AvatarIKGoal goal) const {
  const IKGoal* g = Goal(goal);
  return g ? g->positionWeight : 0.0f;
}

float Animator::GetIKRotationWeight(AvatarIKGoal goal) const {
  const IKGoal* g = Goal(goal);
  return g ? g->rotationWeight : 0.0f;
}

}  // namespace engine
