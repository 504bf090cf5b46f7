#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Animator;

// The plain description of an animator controller, as the game's content writes it:
//
//   AnimatorControllerSettings runner{
//       .name = "runner",
//       .parameters = {{"jump", AnimatorParameterType::Trigger}, {"die"}},
//       .states = {{.name = "run", .length = 0.8f, .loop = true,
//                   .transitions = {{.destination = "jump", .conditions = {{"jump"}}}}},
//                  {.name = "jump", .length = 0.6f,
//                   .transitions = {{.destination = "run", .hasExitTime = true, .exitTime = 1}}}},
//       .anyStateTransitions = {{.destination = "die", .conditions = {{"die"}}}}};
//   auto controller = AnimatorController::Create(std::move(runner));
//
// Members without a value of their own carry {}, so that designated initializers may leave them out
// under -Wextra.

enum class AnimatorParameterType : std::uint8_t { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name{};
  AnimatorParameterType type = AnimatorParameterType::Bool;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;
};

/// If / IfNot test a bool or trigger; Greater / Less a float or int against the threshold;
/// Equals / NotEqual an int against the threshold.
enum class AnimatorConditionMode : std::uint8_t { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  std::string parameter{};
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0;
};

/// Leaves a state when all conditions hold. With an exit time it is tested only in the frame in which
/// the state's normalized time reaches `exitTime` (every pass for an exit time below 1, once otherwise).
/// Triggers among the conditions are consumed when it fires.
struct AnimatorTransitionSettings {
  std::string destination{};
  std::vector<AnimatorCondition> conditions{};
  bool hasExitTime = false;
  /// Normalized time of the source state: 1 is the end of its first pass.
  float exitTime = 1;
  /// Seconds of blending into the destination; 0 switches at once.
  float duration = 0;
  /// Any-state transitions only: whether it may restart the state it leads to.
  bool canTransitionToSelf = false;
};

/// Calls back when the state's normalized time reaches `normalizedTime` (0 to 1): every pass of a
/// looping state, once for one that does not loop. Runs during the animator update, after Update.
struct AnimatorEvent {
  float normalizedTime = 0;
  std::function<void(Animator&)> callback{};
};

struct AnimatorStateSettings {
  std::string name{};
  /// Seconds of one pass at speed 1.
  float length = 1;
  bool loop = false;
  float speed = 1;
  std::vector<AnimatorTransitionSettings> transitions{};
  std::vector<AnimatorEvent> events{};
};

struct AnimatorControllerSettings {
  std::string name{};
  std::vector<AnimatorParameter> parameters{};
  std::vector<AnimatorStateSettings> states{};
  /// Tested before the current state's own transitions, from any state.
  std::vector<AnimatorTransitionSettings> anyStateTransitions{};
  /// The state an animator starts in; empty means the first.
  std::string defaultState{};
};

}  // namespace engine
