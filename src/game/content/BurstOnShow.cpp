/*
 * Fires a particle burst on enable, then starts the hiding timer whether or not a particle system
 * was found.
 */
#include "game/content/BurstOnShow.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace game {

void BurstOnShow::OnEnable() {
  if (auto* particles = GetComponent<engine::ParticleSystem>()) particles->Emit(count);
  StartRoutine(HideLater());
}

engine::Routine BurstOnShow::HideLater() {
  co_await engine::WaitForSeconds(seconds);
  gameObject().SetActive(false);
}

}  // namespace game
