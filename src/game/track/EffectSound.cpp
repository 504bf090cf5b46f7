/*
 * Tests the name and the stored setting before looking for an audio source, so a missing source is
 * logged only when a sound was due; the pitch is set before playback starts.
 */
#include "game/track/EffectSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/store/SettingsStore.h"
#include "game/track/LogOnce.h"
#include "game/ui/Soundmanager.h"
#include "game/ui/StoredKeys.h"

namespace game {

void PlayEffectSound(engine::GameObject& effect) {
  if (effect.name == "bum2") return;
  if (engine::SettingsStore::Current().GetInt(storedkey::setting) != 1) return;
  auto* source = effect.GetComponent<engine::AudioSource>();
  if (!source) {
    LogOnce("effect \"" + effect.name + "\" has no audio source to play");
    return;
  }
  source->pitch = Soundmanager::pitchsound;
  source->Play();
}

}  // namespace game
