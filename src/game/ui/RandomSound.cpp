/*
 * Puts a randomly picked clip on the object's audio source each time it is enabled; without clips
 * or a source it does nothing.
 */
#include "game/ui/RandomSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace game {

void RandomSound::OnEnable() {
  // Nothing to choose from: nothing plays.
  if (clips.empty()) return;
  auto* source = GetComponent<engine::AudioSource>();
  if (!source) return;
  // The clip is assigned before Play, so the new choice is what sounds.
  source->clip =
      clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size()) - 1))];
  source->Play();
}

}  // namespace game
