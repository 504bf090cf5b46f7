/*
 * Deactivates entering objects tagged "hidecoin" without destroying them, and ignores empty
 * handles.
 */
#include "game/track/HidecoinEffct.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"

namespace game {

void HidecoinEffct::OnTriggerEnter(const engine::Collision& other) {
  if (other.tag != "hidecoin") return;
  if (engine::GameObject* hidden = other.gameObject.get()) hidden->SetActive(false);
}

}  // namespace game
