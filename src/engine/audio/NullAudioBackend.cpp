/*
 * Copies clip name, pitch and time of voices flagged as started; a flag raised in two frames would
 * give two records.
 */
#include "engine/audio/NullAudioBackend.h"

#include "engine/core/Time.h"

namespace engine {

NullAudioBackend::NullAudioBackend() {
  played_.reserve(256);
}

void NullAudioBackend::Mix(std::span<const AudioVoice> voices, float /*seconds*/) {
  for (const AudioVoice& v : voices) {
    if (v.started) played_.push_back({v.clip->name, v.pitch, Time::preciseUnscaledTime()});
  }
}

}  // namespace engine
