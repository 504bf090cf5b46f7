/*
 * Looks up a character's look by name, has the content kit build a rig from it under the runner,
 * and adds the animator and the rig animation to the rig's own object.
 */
#include "game/scenes/CharacterModel.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/content/CharacterLook.h"
#include "game/content/CharacterRig.h"
#include "game/content/RigAnimation.h"
#include "game/content/RunnerAnimator.h"

namespace game {

namespace {

/// The standing capsule's bottom lies this far below the runner's origin.
constexpr float kFeetBelowOrigin = 0.965f;

CharacterLook LookOf(std::string_view name) {
  for (CharacterLook look : {CharacterLook::Boy(), CharacterLook::Girl(), CharacterLook::Bear()}) {
    if (look.name == name) return look;
  }
  CharacterLook look = CharacterLook::Boy();
  look.name = std::string(name);
  return look;
}

}  // namespace

engine::GameObject& BuildCharacterModel(engine::Scene& scene, engine::Transform& runner,
                                        std::string_view name) {
  CharacterRig& rig = CharacterRig::Build(scene, &runner, LookOf(name));
  engine::GameObject& model = rig.gameObject();
  // Relative to the runner's origin: with the runner standing at y 0.8 the model's origin comes to
  // 0.8 - 0.965 = -0.165, the top of the play scene's ground.
  model.transform().SetLocalPosition({0, -kFeetBelowOrigin, 0});
  model.AddComponent<engine::Animator>().SetController(RunnerAnimatorController());
  model.AddComponent<RigAnimation>();
  return model;
}

}  // namespace game
