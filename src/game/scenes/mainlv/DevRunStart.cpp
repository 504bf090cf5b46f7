/*
 * Starts a run on Return or through a direct call, first setting the static run state and then
 * handing over to the camera rig.
 */
#include "game/scenes/mainlv/DevRunStart.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/runner/Perencamera.h"
#include "game/runner/Playermuving.h"

namespace game {

void DevRunStart::Update() {
  if (engine::Input::GetKeyDown(engine::Key::Return)) StartRun();
}

void DevRunStart::StartRun() {
  if (Playermuving::isplay) return;
  Playermuving* runner = Playermuving::player.get();
  if (!runner) return;
  // From here on, a second tap or key press returns at the first check.
  Playermuving::isplay = true;
  Playermuving::speedmuving = kOpeningSpeed;
  if (engine::GameObject* shown = hint.get()) shown->SetActive(false);
  runner->muvingtomodelonthestart();
  if (Perencamera* rig = Perencamera::managerscen.get()) {
    if (auto* opening = rig->GetComponent<engine::Animator>()) {
      opening->SetTrigger("open");
    } else {
      // With no animator there is no opening to wait for.
      rig->playallgame();
    }
  }
}

}  // namespace game
