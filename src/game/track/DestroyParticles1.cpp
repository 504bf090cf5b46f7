/*
 * Hands its own object to PlayEffectSound once, when it starts.
 */
#include "game/track/DestroyParticles1.h"

#include "game/track/EffectSound.h"

namespace game {

void DestroyParticles1::Start() {
  PlayEffectSound(gameObject());
}

}  // namespace game
