#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace engine {

/// Plays a clip on its object. Play positions advance with unscaled time × pitch (the audio system,
/// once per frame after Update); a source that is not looping stops at the end of its clip.
/// Deactivating the object or disabling the source stops it; with playOnAwake it plays again when it
/// becomes active and enabled.
class AudioSource final : public Behaviour {
 public:
  /// The clip Play starts; changing it does not affect a sound already playing.
  std::shared_ptr<const AudioClip> clip;
  /// Playback speed factor: 1 is the clip's own rate, 2 an octave up in half the time. Below 0 counts as 0.
  float pitch = 1;
  /// 0 to 1.
  float volume = 1;
  bool loop = false;
  /// Muted sounds go on advancing but are not heard.
  bool mute = false;
  /// Play whenever the source becomes active and enabled (created in a scene, shown, enabled).
  bool playOnAwake = true;

  /// Starts `clip` from its beginning (restarting it if it plays). Logged and ignored without a clip,
  /// with an empty clip, or on an inactive or disabled source.
  void Play();
  /// Holds the sound, one-shots included, at its position; nothing when not playing.
  void Pause();
  void UnPause();
  /// Ends the sound and its one-shots; the position goes back to 0.
  void Stop();
  /// Plays another clip once on this source, beside the main sound, at volume × `volumeScale` and the
  /// source's pitch. It follows the source's Pause and Stop and does not count for isPlaying().
  void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1);

  /// The main sound is playing and not paused (a listener pause does not change this).
  bool isPlaying() const { return playing_ && !paused_; }
  /// Seconds into the playing clip (0 when stopped).
  float time() const { return static_cast<float>(time_); }
  /// Moves the play position, clamped to the clip.
  void SetTime(float seconds);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AudioSystem;
  /// Logs a problem of this source, once.
  void Warn(std::string_view problem);

  std::shared_ptr<const AudioClip> current_;  // what Play started
  double time_ = 0;
  std::uint32_t voiceId_ = 0;
  bool playing_ = false;
  bool paused_ = false;
  bool heard_ = false;   // the current sound has been mixed at least once
  bool listed_ = false;  // in the audio system's list of sources to advance
  bool warned_ = false;
};

}  // namespace engine
