/*
 * Compares the entering tag with four exempt ones and deactivates the whole object for any other;
 * it is not destroyed, so it can be shown again.
 */
#include "game/track/OffHardles.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collision.h"

namespace game {

void OffHardles::OnTriggerEnter(const engine::Collision& other) {
  engine::Log::Write("off hardles" + other.tag);
  for (const char* passes : {"Untagged", "Player", "dowleft", "die"}) {
    if (other.tag == passes) return;
  }
  gameObject().SetActive(false);
}

}  // namespace game
