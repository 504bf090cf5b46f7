/*
 * Shows the spray object while something named "pain" overlaps the trigger and hides it on exit;
 * an unset PHUN is skipped.
 */
#include "game/track/paintcans.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"

namespace game {

void paintcans::OnTriggerEnter(const engine::Collision& other) {
  if (other.name == "pain" && PHUN) PHUN->SetActive(true);
}

void paintcans::OnTriggerExit(const engine::Collision& other) {
  if (other.name == "pain" && PHUN) PHUN->SetActive(false);
}

}  // namespace game
