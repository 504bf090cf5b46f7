/*
 * Assembles the chaser's state machine from three flags, naming its states after rig motions
 * through NameOf. "play" switches between idle and run, while "cut" and "jump" can interrupt from
 * any state.
 */
#include "game/content/ChaserAnimator.h"

#include <string>

#include "game/content/RigMotion.h"

namespace game {

std::shared_ptr<const engine::AnimatorController> ChaserAnimatorController() {
  using engine::AnimatorConditionMode;
  const std::string idle(NameOf(RigMotion::Idle));
  const std::string run(NameOf(RigMotion::Run));
  const std::string grab(NameOf(RigMotion::Throw));
  const std::string jump(NameOf(RigMotion::Jump));
  engine::AnimatorControllerSettings s{.name = "chaser", .defaultState = idle};
  s.parameters = {{"play"}, {"cut"}, {"jump"}};
  // The jump also demands that "cut" is unset, so with both flags up the grab wins and the two
  // can't keep interrupting each other.
  s.anyStateTransitions = {
      {.destination = grab, .conditions = {{"cut"}}, .duration = 0.1f},
      {.destination = jump,
       .conditions = {{"jump"}, {"cut", AnimatorConditionMode::IfNot}},
       .duration = 0.1f},
  };
  // Grab and jump lead back only to run, once their own flag drops. If "play" is off by then, run
  // passes on to idle, so the chaser gets there in two blends.
  s.states = {
      {.name = idle,
       .loop = true,
       .transitions = {{.destination = run, .conditions = {{"play"}}, .duration = 0.2f}}},
      {.name = run,
       .length = 0.625f,
       .loop = true,
       .transitions = {{.destination = idle,
                        .conditions = {{"play", AnimatorConditionMode::IfNot}},
                        .duration = 0.2f}}},
      {.name = grab,
       .length = 0.7f,
       .transitions = {{.destination = run,
                        .conditions = {{"cut", AnimatorConditionMode::IfNot}},
                        .duration = 0.2f}}},
      {.name = jump,
       .length = 0.6f,
       .transitions = {{.destination = run,
                        .conditions = {{"jump", AnimatorConditionMode::IfNot}},
                        .duration = 0.15f}}},
  };
  return engine::AnimatorController::Create(std::move(s));
}

}  // namespace game
