#pragma once

namespace engine {
class GameObject;
}

namespace game {

/// The sound of a pickup or blast effect: unless the effect is named "bum2", its own audio source
/// plays at the sound player's coin pitch while the stored sound setting is 1. An effect without
/// an audio source stays silent (logged once).
void PlayEffectSound(engine::GameObject& effect);

}  // namespace game
