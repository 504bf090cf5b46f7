#include "game/content/RunnerAnimator.h"

#include <string>
#include <vector>

#include "game/content/RigMotion.h"

namespace game {

namespace {
using engine::AnimatorConditionMode;
using engine::AnimatorParameterType;

struct Entry {
  RigMotion motion;
  std::vector<const char*> flags;     // all must be set
  std::vector<const char*> unless{};  // and none of these
};

// Strongest first: a flag is only followed while no stronger one is set, so two flags at once never
// make the state flip between them.
const std::vector<Entry>& Entries() {
  static const std::vector<Entry> entries = {
      {RigMotion::Caught, {"die", "cut"}},
      {RigMotion::Die, {"die"}, {"cut"}},
      {RigMotion::LongFlight, {"flylong"}},
      {RigMotion::ShortFlight, {"bay"}},
      {RigMotion::WaterSlide, {"slider"}},
      {RigMotion::BoardDuck, {"downhavevan"}},
      {RigMotion::BoardLeanRight, {"phaitruot"}},
      {RigMotion::BoardLeanLeft, {"traitruot"}},
      {RigMotion::Hoverboard, {"van"}},
      {RigMotion::Roll, {"nam"}},
      {RigMotion::Roll, {"roll"}},
      {RigMotion::Jump, {"jump"}},
      {RigMotion::Stumble, {"touchship"}},
      {RigMotion::LeanRight, {"muvinftoright"}},
      {RigMotion::LeanLeft, {"muvingtolef"}},
      {RigMotion::SneakerRun, {"rungiay"}},
  };
  return entries;
}

// Seconds of one pass; one-shot motions hold their last pose after it.
float LengthOf(RigMotion m) {
  switch (m) {
    case RigMotion::Run:
      return 0.625f;
    case RigMotion::SneakerRun:
      return 0.4545f;
    case RigMotion::Jump:
      return 0.6f;
    case RigMotion::Roll:
      return 0.5f;
    case RigMotion::LeanLeft:
    case RigMotion::LeanRight:
      return 0.3f;
    case RigMotion::BoardLeanLeft:
    case RigMotion::BoardLeanRight:
      return 0.4f;
    case RigMotion::Stumble:
      return 0.8f;
    case RigMotion::Die:
      return 0.5f;
    case RigMotion::Throw:
      return 0.7f;
    default:
      return 1.0f;
  }
}

bool Loops(RigMotion m) {
  switch (m) {
    case RigMotion::Idle:
    case RigMotion::Run:
    case RigMotion::SneakerRun:
    case RigMotion::Caught:
    case RigMotion::WaterSlide:
    case RigMotion::ShortFlight:
    case RigMotion::LongFlight:
    case RigMotion::Hoverboard:
    case RigMotion::Celebrate:
      return true;
    default:
      return false;
  }
}
}  // namespace

std::shared_ptr<const engine::AnimatorController> RunnerAnimatorController() {
  engine::AnimatorControllerSettings s{.name = "runner", .defaultState = "idle"};
  s.parameters.push_back({"play"});
  // Set by the runner but leading nowhere yet: declared so that setting them is no mistake.
  s.parameters.push_back({"down"});
  s.parameters.push_back({"cash"});
  std::vector<std::string> stronger;
  for (const Entry& e : Entries()) {
    for (const char* flag : e.flags) {
      bool known = false;
      for (const auto& p : s.parameters)
        known = known || p.name == flag;
      if (!known) s.parameters.push_back({flag, AnimatorParameterType::Bool});
    }
    engine::AnimatorTransitionSettings enter{.destination = std::string(NameOf(e.motion)), .duration = 0.1f};
    for (const char* flag : e.flags)
      enter.conditions.push_back({flag});
    for (const char* flag : e.unless)
      enter.conditions.push_back({flag, AnimatorConditionMode::IfNot});
    for (const std::string& flag : stronger)
      enter.conditions.push_back({flag, AnimatorConditionMode::IfNot});
    s.anyStateTransitions.push_back(std::move(enter));
    // "die" alone is weaker than "die" with "cut"; only single flags rule out weaker entries.
    if (e.flags.size() == 1) stronger.emplace_back(e.flags[0]);
  }

  for (RigMotion m : kAllRigMotions) {
    engine::AnimatorStateSettings state{
        .name = std::string(NameOf(m)), .length = LengthOf(m), .loop = Loops(m)};
    const auto back = [&](std::vector<engine::AnimatorCondition> conditions) {
      state.transitions.push_back(
          {.destination = "run", .conditions = std::move(conditions), .duration = 0.15f});
    };
    if (m == RigMotion::Idle) {
      state.transitions.push_back({.destination = "run", .conditions = {{"play"}}, .duration = 0.2f});
    } else if (m == RigMotion::Run) {
      state.transitions.push_back(
          {.destination = "idle", .conditions = {{"play", AnimatorConditionMode::IfNot}}, .duration = 0.2f});
    } else if (m == RigMotion::Stumble) {
      state.transitions.push_back(
          {.destination = "run", .hasExitTime = true, .exitTime = 1, .duration = 0.15f});
    } else if (m != RigMotion::Celebrate && m != RigMotion::Throw) {
      // Back to running once none of the flags that lead here is set.
      std::vector<engine::AnimatorCondition> clear;
      for (const Entry& e : Entries()) {
        if (e.motion != m) continue;
        if (m == RigMotion::Caught) {
          clear.push_back({"cut", AnimatorConditionMode::IfNot});
        } else {
          for (const char* flag : e.flags)
            clear.push_back({flag, AnimatorConditionMode::IfNot});
        }
      }
      back(std::move(clear));
    }
    s.states.push_back(std::move(state));
  }
  return engine::AnimatorController::Create(std::move(s));
}

}  // namespace game
