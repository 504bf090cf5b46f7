/*
 * Starts a coroutine with the component that waits half a second, then destroys the owning object.
 */
#include "game/runner/Effectswendie.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace game {

void Effectswendie::Start() {
  StartRoutine(Remove());
}

engine::Routine Effectswendie::Remove() {
  co_await engine::WaitForSeconds(0.5f);
  engine::Destroy(gameObject());
}

}  // namespace game
