/*
 * Turns the plain settings of an animator controller into the read-only form that animators share.
 * Create takes over parameters and states first, then has Resolve replace the names in each
 * transition by indices into those two lists, and picks the default state last. Faulty input is
 * logged, then dropped or replaced by a usable value, so even empty settings yield a controller.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Tells whether a condition mode can test a parameter type. A trigger accepts If alone, and a
// float accepts only Greater and Less, so exact comparison is limited to ints.
bool Fits(AnimatorConditionMode mode, AnimatorParameterType type) {
  using M = AnimatorConditionMode;
  using T = AnimatorParameterType;
  switch (mode) {
    case M::If:
      return type == T::Bool || type == T::Trigger;
    case M::IfNot:
      return type == T::Bool;
    case M::Greater:
    case M::Less:
      return type == T::Float || type == T::Int;
    case M::Equals:
    case M::NotEqual:
      return type == T::Int;
  }
  return false;
}
}  // namespace

std::shared_ptr<const AnimatorController> AnimatorController::Create(AnimatorControllerSettings settings) {
  std::shared_ptr<AnimatorController> c(new AnimatorController);
  c->name_ = std::move(settings.name);
  const std::string prefix = "Animator controller \"" + c->name_ + "\": ";

  for (AnimatorParameter& p : settings.parameters) {
    if (c->FindParameter(p.name) >= 0) {
      Log::Write(prefix + "parameter \"" + p.name + "\" declared twice; the first is kept");
      continue;
    }
    c->parameters_.push_back(std::move(p));
  }

  // Settings of the accepted states, so that kept[i] belongs to states_[i]. With run, run, jump
  // declared, jump has index 1 in both lists although it is entry 2 in the settings. The pointers
  // stay valid because settings.states is not resized.
  std::vector<const AnimatorStateSettings*> kept;
  for (AnimatorStateSettings& s : settings.states) {
    if (c->FindState(s.name) >= 0) {
      Log::Write(prefix + "state \"" + s.name + "\" declared twice; the first is kept");
      continue;
    }
    State state{s.name, s.length, s.loop, s.speed, {}, {}};
    // Written as a negation so that NaN is caught as well: it fails every ordered comparison. The
    // speed test below does the same but lets 0 through.
    if (!(state.length > 0)) {
      Log::Write(prefix + "state \"" + s.name + "\" has no positive length; using 1 s");
      state.length = 1;
    }
    if (!(state.speed >= 0)) {
      Log::Write(prefix + "state \"" + s.name + "\" has a negative speed; using 1");
      state.speed = 1;
    }
    for (AnimatorEvent& e : s.events) {
      if (!e.callback) {
        Log::Write(prefix + "an event of state \"" + s.name + "\" has no callback; dropped");
        continue;
      }
      e.normalizedTime = std::clamp(e.normalizedTime, 0.0f, 1.0f);
      state.events.push_back(std::move(e));
    }
    c->states_.push_back(std::move(state));
    kept.push_back(&s);
  }

  // Needs its own pass: a transition may lead to a state declared later, which FindState can find
  // only once states_ is complete.
  for (std::size_t i = 0; i < kept.size(); ++i) {
    for (const AnimatorTransitionSettings& t : kept[i]->transitions) {
      Transition resolved;
      if (c->Resolve(t, false, c->states_[i].name, resolved))
        c->states_[i].transitions.push_back(std::move(resolved));
    }
  }
  for (const AnimatorTransitionSettings& t : settings.anyStateTransitions) {
    Transition resolved;
    if (c->Resolve(t, true, "any state", resolved)) c->anyState_.push_back(std::move(resolved));
  }

  if (!c->states_.empty()) {
    c->defaultState_ = settings.defaultState.empty() ? 0 : c->FindState(settings.defaultState);
    if (c->defaultState_ < 0) {
      Log::Write(prefix + "no default state \"" + settings.defaultState + "\"; starting in the first");
      c->defaultState_ = 0;
    }
  }
  return c;
}

// Fills `out` and returns true, or logs and returns false; `out` may then be half filled, and
// Create discards it. The stored indices are positions in parameters_ and states_, so neither list
// may be reordered afterwards.
bool AnimatorController::Resolve(const AnimatorTransitionSettings& in, bool anyState, std::string_view from,
                                 Transition& out) const {
  const std::string where = "Animator controller \"" + name_ + "\": transition from " + std::string(from) +
                            " to \"" + in.destination + "\"";
  out.destination = FindState(in.destination);
  if (out.destination < 0) {
    Log::Write(where + " leads to no state; dropped");
    return false;
  }
  for (const AnimatorCondition& cond : in.conditions) {
    const int p = FindParameter(cond.parameter);
    if (p < 0) {
      Log::Write(where + " tests unknown parameter \"" + cond.parameter + "\"; dropped");
      return false;
    }
    if (!Fits(cond.mode, parameters_[static_cast<std::size_t>(p)].type)) {
      Log::Write(where + " tests \"" + cond.parameter + "\" in a way that does not fit its type; dropped");
      return false;
    }
    out.conditions.push_back({p, cond.mode, cond.threshold});
  }
  out.hasExitTime = in.hasExitTime;
  // With 0 as the first argument NaN becomes 0 too, since std::max returns the first unless the
  // second is greater.
  out.exitTime = std::max(0.0f, in.exitTime);
  out.duration = std::max(0.0f, in.duration);
  out.canTransitionToSelf = in.canTransitionToSelf;
  if (out.conditions.empty() && !out.hasExitTime) {
    if (anyState) {
      Log::Write(where + " has neither conditions nor exit time; dropped");
      return false;
    }
    Log::Write(where + " has neither conditions nor exit time; leaving at the end of the state");
    out.hasExitTime = true;
    out.exitTime = 1;
  }
  return true;
}

int AnimatorController::FindState(std::string_view name) const {
  for (std::size_t i = 0; i < states_.size(); ++i) {
    if (states_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
  for (std::size_t i = 0; i < parameters_.size(); ++i) {
    if (parameters_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace engine
