/*
 * Steps every tracked source and one-shot that is not paused by the frame's unscaled time and
 * gathers the unmuted ones into one voice list for the backend. A voice is pushed before its
 * position moves, so the backend gets the point where the frame's stretch begins. Entries that end
 * are only cleared or flagged during the walk and dropped after it, which keeps indices valid.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Check.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
AudioSystem* current = nullptr;
// A clip of exactly N frames' length ends after N frames despite rounding.
constexpr double kEndSlack = 1e-9;

/// Moves a play position on; false when a clip that does not loop has ended.
bool Advance(double& time, double length, double step, bool loop) {
  time += step;
  // Ten steps of 0.1 add up to slightly less than 1.0; the slack makes a clip of length 1.0 end
  // there instead of getting an eleventh frame.
  if (time + kEndSlack < length) return true;
  if (!loop) return false;
  time = std::fmod(time, length);
  // Rounding can leave the remainder a hair below the length; that counts as the start of the next
  // pass.
  if (length - time <= kEndSlack) time = 0;
  return true;
}

float PitchOf(const AudioSource& s) {
  // A negative pitch counts as 0: the sound holds its position instead of running backwards.
  return std::max(0.0f, s.pitch);
}
}  // namespace

AudioSystem::AudioSystem() {
  Check(!current, "a second AudioSystem while one lives: one runtime at a time");
  current = this;
  oneShots_.reserve(64);
  mix_.reserve(64);
}

AudioSystem::~AudioSystem() {
  current = nullptr;
}

AudioSystem& AudioSystem::Current() {
  Check(current, "AudioSystem::Current() with no runtime running");
  return *current;
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
  device_ = std::move(backend);
  // Falls back to the member null_, so backend_ is never null and Update() calls it untested.
  backend_ = device_ ? device_.get() : &null_;
}

std::uint32_t AudioSystem::NextVoiceId() {
  // The counter skips 0 when it wraps: after 4294967295 comes 1.
  nextVoiceId_ = nextVoiceId_ + 1 == 0 ? 1 : nextVoiceId_ + 1;
  return nextVoiceId_;
}

void AudioSystem::Track(AudioSource& source) {
  sources_.Add(source);
}

void AudioSystem::AddOneShot(AudioSource& source, std::shared_ptr<const AudioClip> clip, float volumeScale) {
  oneShots_.push_back(
      {Handle<AudioSource>(source), std::move(clip), 0.0, volumeScale, NextVoiceId(), false, false});
}

void AudioSystem::StopOneShots(const AudioSource& source) {
  for (OneShot& o : oneShots_) {
    // Only flags the entry; AdvanceOneShots() erases it at the next update that is not paused,
    // without mixing it again.
    if (o.source.get() == &source) o.done = true;
  }
}

void AudioSystem::Update() {
  mix_.clear();
  if (AudioListener::paused()) {
    backend_->Mix(mix_, Time::unscaledDeltaTime());
    return;
  }
  const float seconds = Time::unscaledDeltaTime();
  AdvanceSources(seconds);
  AdvanceOneShots(seconds);
  backend_->Mix(mix_, seconds);
  // The mix holds clip references only for the backend's call.
  mix_.clear();
}

void AudioSystem::AdvanceSources(float seconds) {
  for (std::size_t i = 0; i < sources_.size(); ++i) {
    AudioSource* s = sources_[i];
    if (!s) continue;
    if (!s->playing_) {
      s->listed_ = false;
      sources_.Remove(*s);
      continue;
    }
    if (s->paused_) continue;
    const float pitch = PitchOf(*s);
    if (!s->mute) {
      // heard_ is read before it is set, so a sound that begins muted reports its start in the
      // first unmuted frame.
      mix_.push_back({s->voiceId_, s->current_, s->time_, pitch, s->volume, s->loop, !s->heard_});
      s->heard_ = true;
    }
    if (!Advance(s->time_, s->current_->length(), static_cast<double>(seconds) * pitch, s->loop)) {
      s->playing_ = false;
      s->time_ = 0;
      s->current_.reset();
      s->listed_ = false;
      sources_.Remove(*s);
    }
  }
  sources_.Compact();
}

void AudioSystem::AdvanceOneShots(float seconds) {
  for (OneShot& o : oneShots_) {
    const AudioSource* s = o.source.get();
    // A destroyed source reads null through its handle, which ends its one-shots too.
    if (!s || o.done) {
      o.done = true;
      continue;
    }
    if (s->paused_) continue;
    const float pitch = PitchOf(*s);
    if (!s->mute) {
      mix_.push_back({o.id, o.clip, o.time, pitch, s->volume * o.volumeScale, false, !o.heard});
      o.heard = true;
    }
    // Looping is off whatever the source's loop flag says, so a one-shot ends after a single pass.
    o.done = !Advance(o.time, o.clip->length(), static_cast<double>(seconds) * pitch, false);
  }
  std::erase_if(oneShots_, [](const OneShot& o) { return o.done; });
}

}  // namespace engine
