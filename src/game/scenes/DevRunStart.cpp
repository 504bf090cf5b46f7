/*
 * Sets the runner's static play flag and speed when Return goes down, and does nothing while a run
 * is already on.
 */
#include "game/scenes/DevRunStart.h"

#include "engine/input/Input.h"
#include "game/runner/Playermuving.h"

namespace game {

void DevRunStart::Update() {
  if (Playermuving::isplay || !engine::Input::GetKeyDown(engine::Key::Return)) return;
  Playermuving::isplay = true;
  Playermuving::speedmuving = kRunSpeed;
}

}  // namespace game
