#pragma once
#include <span>

#include "engine/audio/AudioVoice.h"

namespace engine {

/// Where the sound goes: a device mixer (platform layer) or the null backend that only records.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  /// Once per frame, after the runtime's Update, with every audible voice; each voice is to sound from
  /// its position for `seconds` × its pitch of the clip (looping voices wrap). While the audio
  /// listener is paused the list is empty: silence.
  virtual void Mix(std::span<const AudioVoice> voices, float seconds) = 0;
};

}  // namespace engine
