/*
 * Deactivates, rather than destroys, whatever enters with a tag outside the pass list; the log
 * line is written even when the handle to the object is empty.
 */
#include "game/track/ClearObstacles.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collision.h"

namespace game {

void ClearObstacles::OnTriggerEnter(const engine::Collision& other) {
  for (const char* passes : {"Player", "monster", "endpoint", "Untagged", "finalposition"}) {
    if (other.tag == passes) return;
  }
  engine::Log::Write(other.name + " destroy");
  if (engine::GameObject* hit = other.gameObject.get()) hit->SetActive(false);
}

}  // namespace game
