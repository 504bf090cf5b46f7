#pragma once
#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

/// One sound that is audible in this frame, as handed to the backend.
struct AudioVoice {
  /// Stays the same while the sound plays; every Play or PlayOneShot starts a new one.
  std::uint32_t id = 0;
  std::shared_ptr<const AudioClip> clip;
  /// Seconds into the clip where this frame's stretch begins.
  double position = 0;
  /// Playback speed factor (0 or more).
  float pitch = 1;
  /// The source's volume times the one-shot's scale; muted sounds are never handed over.
  float volume = 1;
  bool loop = false;
  /// True in the first frame the sound is heard.
  bool started = false;
};

}  // namespace engine
