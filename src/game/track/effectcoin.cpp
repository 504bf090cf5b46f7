/*
 * Books its own removal as it wakes, then passes its object to PlayEffectSound when it starts.
 */
#include "game/track/effectcoin.h"

#include "engine/core/Scene.h"
#include "game/track/EffectSound.h"

namespace game {

void effectcoin::Awake() {
  engine::Destroy(gameObject(), kLifetime);
}

void effectcoin::Start() {
  PlayEffectSound(gameObject());
}

}  // namespace game
