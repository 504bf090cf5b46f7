#pragma once
// The distance levels' actors, as templates: the finish gate, the flying chasers and the obstacle
// they drop.
#include <memory>

#include "engine/core/Prefab.h"

namespace engine {
class AnimatorController;
}

namespace game {
struct CharacterLook;
}

namespace game::mainlv {

/// An arch over the three lanes with a chequered banner; its trigger completes the level as the
/// runner passes under it and clears the obstacles around it from the runner's way.
engine::Prefab FinishGate();
/// A flying chaser of `look`, tagged "MonsterFly", with a jetpack and a throw that drops `hardle`.
engine::Prefab FlyingChaser(const char* name, const CharacterLook& look);
/// The crate a flying chaser drops: knee-high, jumped over or avoided, deadly head-on.
engine::Prefab DroppedCrate();
/// The runner's model at the finish: it celebrates.
std::shared_ptr<const engine::AnimatorController> CelebrationController();

}  // namespace game::mainlv
