#pragma once
#include <memory>

#include "engine/anim/AnimatorController.h"

namespace game {

/// The chaser's animation controller: it stands idle, runs once "play" is set, reaches for the
/// runner while "cut" is set and jumps while "jump" is set.
std::shared_ptr<const engine::AnimatorController> ChaserAnimatorController();

}  // namespace game
