#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Handle.h"
#include "engine/core/HandleList.h"

namespace engine {

class AudioSource;

/// Advances every playing sound once per frame and hands the audible ones to the backend. One per
/// runtime, reachable through Current() while it lives. Without a device the null backend records
/// what was heard (played()).
class AudioSystem {
 public:
  AudioSystem();
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  static AudioSystem& Current();

  /// Once per frame, after Update: mixes the audible voices for this frame's unscaled time, then
  /// advances their positions by it × pitch. While the listener is paused nothing advances.
  void Update();

  /// A device backend (platform layer); null goes back to the null backend.
  void SetBackend(std::unique_ptr<AudioBackend> backend);

  /// Sounds heard so far, in order, as recorded by the null backend (empty while a device is in use).
  const std::vector<PlayedSound>& played() const { return null_.played(); }
  void ClearPlayed() { null_.Clear(); }

  // Used by AudioSource.
  std::uint32_t NextVoiceId();
  void Track(AudioSource& source);
  void AddOneShot(AudioSource& source, std::shared_ptr<const AudioClip> clip, float volumeScale);
  void StopOneShots(const AudioSource& source);

 private:
  struct OneShot {
    Handle<AudioSource> source;
    std::shared_ptr<const AudioClip> clip;
    double time = 0;
    float volumeScale = 1;
    std::uint32_t id = 0;
    bool heard = false;
    bool done = false;
  };

  void AdvanceSources(float seconds);
  void AdvanceOneShots(float seconds);

  HandleList<AudioSource> sources_;  // sources that play (or did, until the next update drops them)
  std::vector<OneShot> oneShots_;
  std::vector<AudioVoice> mix_;
  NullAudioBackend null_;
  std::unique_ptr<AudioBackend> device_;
  AudioBackend* backend_ = &null_;
  std::uint32_t nextVoiceId_ = 0;
};

}  // namespace engine
