#pragma once
#include <cstdint>
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/platform/AudioMixer.h"

namespace engine {

/// The sound card: an SDL audio device whose callback (on SDL's audio thread) renders the mixer.
/// Each frame's voices reach the mixer under SDL's device lock, so the callback never sees a half
/// update; the callback allocates nothing.
class SdlAudioDevice final : public AudioBackend {
 public:
  /// Null, with a log line, when there is no device to open (no sound card, no audio driver): the
  /// game then goes on in silence. SDL_AUDIODRIVER picks the driver ("dummy" plays nothing).
  static std::unique_ptr<SdlAudioDevice> Open();
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  void Mix(std::span<const AudioVoice> voices, float seconds) override;

  /// Stops (true) or restarts the device's callback, e.g. while the game cannot run its frames.
  void SetPaused(bool paused);

  int sampleRate() const { return mixer_.sampleRate(); }
  /// Device samples rendered so far (read under the lock).
  std::uint64_t renderedSamples() const;

 private:
  SdlAudioDevice();
  static void Callback(void* self, std::uint8_t* stream, int bytes);

  std::uint32_t device_ = 0;
  AudioMixer mixer_;
  std::uint64_t rendered_ = 0;
};

}  // namespace engine
