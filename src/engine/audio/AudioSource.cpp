/*
 * Keeps the play state of one source; the audio system is told about new sources and one-shots.
 * Play takes its own reference to the clip, and Stop releases it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

// One flag covers all problems of a source, so after the first message a different one is not
// logged either.
void AudioSource::Warn(std::string_view problem) {
  if (warned_) return;
  warned_ = true;
  Log::Write("AudioSource on \"" + gameObject().name + "\": " + std::string(problem));
}

void AudioSource::Play() {
  if (!isActiveAndEnabled()) return Warn("cannot play while inactive or disabled");
  if (!clip) return Warn("Play without a clip");
  if (clip->length() <= 0) return Warn("clip \"" + clip->name + "\" has no samples");
  AudioSystem& audio = AudioSystem::Current();
  current_ = clip;
  time_ = 0;
  playing_ = true;
  paused_ = false;
  heard_ = false;
  // Each Play takes a new id, so a restart is a new voice even with the same clip. A paused source
  // also starts again from 0 here.
  voiceId_ = audio.NextVoiceId();
  if (!listed_) {
    listed_ = true;
    audio.Track(*this);
  }
}

void AudioSource::Pause() {
  if (playing_) paused_ = true;
}

void AudioSource::UnPause() {
  paused_ = false;
}

void AudioSource::Stop() {
  playing_ = paused_ = false;
  time_ = 0;
  current_.reset();
  AudioSystem::Current().StopOneShots(*this);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
  if (!isActiveAndEnabled()) return Warn("cannot play while inactive or disabled");
  if (!oneShot) return Warn("PlayOneShot without a clip");
  if (oneShot->length() <= 0) return Warn("one-shot clip has no samples");
  AudioSystem::Current().AddOneShot(*this, std::move(oneShot), volumeScale);
}

void AudioSource::SetTime(float seconds) {
  if (!playing_) return;
  // For a clip of 2 seconds, 5 becomes 2 and -1 becomes 0.
  time_ = std::clamp(static_cast<double>(seconds), 0.0, current_->length());
}

void AudioSource::OnEnable() {
  // Testing the clip first keeps a source without one from using up its single warning.
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

}  // namespace engine
