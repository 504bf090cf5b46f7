#include "game/scenes/mainlv/DevRunStart.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/runner/Playermuving.h"

namespace game {

void DevRunStart::Update() {
  if (Playermuving::isplay || !engine::Input::GetKeyDown(engine::Key::Return)) return;
  Playermuving::isplay = true;
  Playermuving::speedmuving = kRunSpeed;
  if (engine::GameObject* shown = hint.get()) shown->SetActive(false);
  // The opening sequence that will start runs sets "play" too: the model leaves its idle stance.
  if (const Playermuving* runner = Playermuving::player.get()) {
    if (engine::Animator* animator = runner->animationPlayer.get()) animator->SetBool("play", true);
  }
}

}  // namespace game
