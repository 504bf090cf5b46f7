/*
 * Draws both of the chaser's hands to one grip point on the runner's model. sEttaget picks that
 * point by the name of the shown model, and OnAnimatorIK applies it with the static weights, which
 * begin at 0 and so leave the animation alone.
 */
#include "game/runner/IkEmty.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"
#include "game/runner/Playermuving.h"
#include "game/ui/StoredKeys.h"

namespace game {

SWITCHYARD_STATIC(engine::Handle<IkEmty>, IkEmty::IKMAGNET);
SWITCHYARD_STATIC(float, IkEmty::iklegth, 0);
SWITCHYARD_STATIC(float, IkEmty::iklegth1, 0);

void IkEmty::Start() {
  IKMAGNET = this;
  // The grip is chosen once here; a later change of model needs another call.
  sEttaget();
}

void IkEmty::sEttaget() {
  // The grip follows the model the runner shows, which a stored name no model bears does not name.
  const Playermuving* runner = Playermuving::player.get();
  const engine::GameObject* shown = runner ? runner->playermodol.get() : nullptr;
  // Without a runner or a shown model the previous grip is kept.
  if (!shown) return;
  if (shown->name == storedkey::nvchinh) maintaget = positionmangnetl;
  if (shown->name == storedkey::nvgirl) maintaget = positionmangnetlgirl;
  if (shown->name == storedkey::nvgau) maintaget = positionmangnetlgau;
}

void IkEmty::OnAnimatorIK(int /*layer*/) {
  engine::Animator* animator = animationPlayer.get();
  if (!animator) return;
  // Here iklegth is the left hand, whereas in IKanimation it is the right.
  animator->SetIKPositionWeight(engine::AvatarIKGoal::LeftHand, iklegth);
  animator->SetIKPositionWeight(engine::AvatarIKGoal::RightHand, iklegth1);
  if (const engine::Transform* grip = maintaget.get()) {
    animator->SetIKPosition(engine::AvatarIKGoal::LeftHand, grip->position());
    animator->SetIKPosition(engine::AvatarIKGoal::RightHand, grip->position());
  }
}

}  // namespace game
