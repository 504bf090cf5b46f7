#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioVoice.h"

namespace engine {

/// Mixes the audio model's voices into mono device samples. The game thread hands over each frame's
/// audible voices (Sync); the device asks for samples as it needs them (Render), between syncs, so a
/// sound goes on smoothly however the frames fall. Neither call allocates. The caller serialises the
/// two (the device holds its audio lock around both).
///
/// A voice keeps its own play position once it sounds; it is moved to the model's position only when
/// the two drift apart by more than a tenth of a second (a seek, or a long stall). A voice missing from
/// a sync is silenced: stopped, paused, muted, or everything while the listener is paused. It comes
/// back at the model's position when listed again.
class AudioMixer {
 public:
  /// Voices sounding at once; more are not heard.
  static constexpr int kMaxVoices = 64;

  /// `sampleRate`: the device's samples per second (positive).
  explicit AudioMixer(int sampleRate);

  void Sync(std::span<const AudioVoice> voices);
  /// Fills `out` with the sum of the sounding voices, each resampled by its pitch (linear
  /// interpolation, wrapping at a loop's end) and scaled by its volume; the sum is clipped to [-1, 1].
  void Render(std::span<float> out);

  int sampleRate() const { return sampleRate_; }
  /// Voices that still have samples to play.
  int soundingCount() const;

 private:
  struct Slot {
    std::uint32_t id = 0;
    std::shared_ptr<const AudioClip> clip;
    double position = 0;  // in clip samples
    double step = 0;      // clip samples per device sample
    float volume = 0;
    bool loop = false;
    bool live = false;   // holds a listed voice
    bool ended = false;  // a clip that does not loop ran out; silent until the model drops it
    bool listed = false;
  };

  Slot* Find(std::uint32_t id);
  Slot* FreeSlot();
  void Start(Slot& slot, const AudioVoice& voice);
  /// Clamps into the clip (wrapping a loop); past the end of a clip that does not loop it has ended.
  static void MoveTo(Slot& slot, double position, bool loop);

  std::array<Slot, kMaxVoices> slots_{};
  int sampleRate_;
};

}  // namespace engine
