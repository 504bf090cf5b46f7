#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorControllerSettings.h"

namespace engine {

/// A state machine shared by animators: named parameters, states with a length and loop flag,
/// transitions with conditions, exit times and blend durations, and any-state transitions. Built once
/// from its settings with names resolved to indices, so an animator's frame compares no strings.
class AnimatorController {
 public:
  struct Condition {
    int parameter = -1;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
  };
  struct Transition {
    int destination = -1;
    std::vector<Condition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
    float duration = 0;
    bool canTransitionToSelf = false;
  };
  struct State {
    std::string name;
    float length = 1;
    bool loop = false;
    float speed = 1;
    std::vector<Transition> transitions;
    std::vector<AnimatorEvent> events;
  };

  /// Checks and resolves the settings. Each fault is logged and repaired: a state length that is not
  /// positive becomes 1; a transition to an unknown state, on an unknown parameter or with a condition
  /// that does not fit its parameter's type is dropped; a state transition with neither conditions nor
  /// exit time gets an exit time of 1, an any-state one is dropped; duplicate names keep the first.
  static std::shared_ptr<const AnimatorController> Create(AnimatorControllerSettings settings);

  const std::string& name() const { return name_; }
  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  const std::vector<State>& states() const { return states_; }
  const std::vector<Transition>& anyStateTransitions() const { return anyState_; }
  /// Index of the starting state, or -1 when there are no states.
  int defaultState() const { return defaultState_; }
  /// Index by name, or -1.
  int FindState(std::string_view name) const;
  int FindParameter(std::string_view name) const;

 private:
  AnimatorController() = default;
  bool Resolve(const AnimatorTransitionSettings& in, bool anyState, std::string_view from,
               Transition& out) const;

  std::string name_;
  std::vector<AnimatorParameter> parameters_;
  std::vector<State> states_;
  std::vector<Transition> anyState_;
  int defaultState_ = -1;
};

}  // namespace engine
