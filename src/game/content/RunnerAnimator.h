#pragma once
#include <memory>

#include "engine/anim/AnimatorController.h"

namespace game {

/// The runner's animation controller: one state per rig motion (named as NameOf gives them) and the
/// game's animation flags that lead there. Entry is by flag, strongest first — "die" with "cut"
/// (caught), "die", "flylong", "bay", "slider", "downhavevan", "phaitruot", "traitruot", "van",
/// "nam" or "roll", "jump", "touchship" (stumble), "muvinftoright", "muvingtolef", "rungiay" — and
/// each state goes back to running when its flags clear (stumble when its motion ends). "idle" is
/// the default and runs once "play" is set; "celebrate" and "throw" are reached with Play().
std::shared_ptr<const engine::AnimatorController> RunnerAnimatorController();

}  // namespace game
