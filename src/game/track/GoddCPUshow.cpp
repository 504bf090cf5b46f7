/*
 * Uses a wider tag test on entry than on exit, where "x2coin" is not named, and skips objects that
 * are already gone.
 */
#include "game/track/GoddCPUshow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "game/track/goodCPU.h"

namespace game {

void GoddCPUshow::OnTriggerEnter(const engine::Collision& other) {
  engine::GameObject* object = other.gameObject.get();
  if (!object || !(goodCPU::IsPickup(other.tag) || other.tag == "x2coin")) return;
  // Only direct children are switched on; deeper objects keep their own active state.
  for (engine::Transform* child : object->transform().children())
    child->gameObject().SetActive(true);
}

void GoddCPUshow::OnTriggerExit(const engine::Collision& other) {
  engine::GameObject* object = other.gameObject.get();
  if (object && goodCPU::IsPickup(other.tag)) engine::Destroy(*object);
}

}  // namespace game
