/*
 * Keeps a fixed table of slots, matched to voices by id, that Sync and Render both work on. Sync
 * goes through the list twice: it refreshes the slots already playing and frees those no longer
 * listed, then starts newcomers in the free ones. Render takes step, volume and loop as the last
 * Sync left them and moves each position on. Render can index samples unchecked because Sync
 * admits no empty clip and a position at or past the end is wrapped or marks the slot ended.
 */
#include "engine/platform/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Drift between the device's position and the model's that counts as a seek.
constexpr double kResyncSeconds = 0.1;

double ClipSamples(const AudioVoice& voice) {
  return voice.position * voice.clip->sampleRate;
}

// Distance between two positions in a clip, the short way round for a loop.
double Drift(double a, double b, double length, bool loop) {
  const double d = std::abs(a - b);
  // In a loop of 100 samples, positions 5 and 95 are 10 apart, not 90, so a wrap is not taken for
  // a seek.
  return loop ? std::min(d, length - d) : d;
}
}  // namespace

AudioMixer::AudioMixer(int sampleRate) : sampleRate_(std::max(1, sampleRate)) {}

AudioMixer::Slot* AudioMixer::Find(std::uint32_t id) {
  for (Slot& s : slots_) {
    if (s.live && s.id == id) return &s;
  }
  return nullptr;
}

AudioMixer::Slot* AudioMixer::FreeSlot() {
  for (Slot& s : slots_) {
    if (!s.live) return &s;
  }
  return nullptr;
}

void AudioMixer::Start(Slot& slot, const AudioVoice& voice) {
  slot.id = voice.id;
  slot.clip = voice.clip;
  slot.live = true;
  MoveTo(slot, ClipSamples(voice), voice.loop);
}

void AudioMixer::MoveTo(Slot& slot, double position, bool loop) {
  const auto length = static_cast<double>(slot.clip->samples.size());
  position = std::max(0.0, position);
  if (loop) position = std::fmod(position, length);
  slot.position = position;
  slot.ended = position >= length;
}

void AudioMixer::Sync(std::span<const AudioVoice> voices) {
  const auto usable = [](const AudioVoice& v) {
    return v.clip && !v.clip->samples.empty() && v.clip->sampleRate > 0;
  };
  const auto update = [this](Slot& slot, const AudioVoice& v) {
    slot.listed = true;
    // A 22050 Hz clip at pitch 1 on a 44100 Hz device steps 0.5 samples, so each clip sample spans
    // two device samples.
    slot.step = static_cast<double>(std::max(0.0f, v.pitch)) * v.clip->sampleRate / sampleRate_;
    slot.volume = std::clamp(v.volume, 0.0f, 1.0f);
    slot.loop = v.loop;
  };
  for (Slot& s : slots_)
    s.listed = false;
  // Voices already sounding first, so that the slots of dropped ones are free for new ones.
  for (const AudioVoice& v : voices) {
    Slot* slot = usable(v) ? Find(v.id) : nullptr;
    if (!slot) continue;
    // A voice that ran out keeps its slot while listed and is not moved, so the model's position
    // cannot restart it.
    if (!slot->ended) {
      const double target = ClipSamples(v);
      const auto length = static_cast<double>(slot->clip->samples.size());
      if (Drift(slot->position, target, length, v.loop) > kResyncSeconds * slot->clip->sampleRate) {
        MoveTo(*slot, target, v.loop);
      }
    }
    update(*slot, v);
  }
  for (Slot& s : slots_) {
    if (s.live && !s.listed) {
      s.live = false;
      s.clip.reset();
    }
  }
  for (const AudioVoice& v : voices) {
    // The lookup also sees slots started earlier in this pass, so an id listed twice starts once.
    if (!usable(v) || Find(v.id)) continue;
    Slot* slot = FreeSlot();
    // With the table full, voices earlier in the list win.
    if (!slot) break;
    Start(*slot, v);
    update(*slot, v);
  }
}

void AudioMixer::Render(std::span<float> out) {
  std::fill(out.begin(), out.end(), 0.0f);
  for (Slot& s : slots_) {
    // A voice at pitch 0 stands still: a held sample would only be a click and a DC offset.
    if (!s.live || s.ended || s.step <= 0 || s.volume <= 0) continue;
    const std::vector<float>& samples = s.clip->samples;
    const std::size_t n = samples.size();
    const auto length = static_cast<double>(n);
    double position = s.position;
    for (float& o : out) {
      const auto i = static_cast<std::size_t>(position);
      const double frac = position - static_cast<double>(i);
      const float a = samples[i];
      // The last sample blends towards the first in a loop, and towards silence otherwise.
      const float b = i + 1 < n ? samples[i + 1] : (s.loop ? samples[0] : 0.0f);
      o += s.volume * static_cast<float>(a + (b - a) * frac);
      position += s.step;
      if (position >= length) {
        if (!s.loop) {
          s.ended = true;
          break;
        }
        // A high pitch on a short loop can step over its whole length, so one subtraction might
        // not be enough.
        position = std::fmod(position, length);
      }
    }
    s.position = position;
  }
  for (float& o : out)
    o = std::clamp(o, -1.0f, 1.0f);
}

int AudioMixer::soundingCount() const {
  return static_cast<int>(
      std::count_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.live && !s.ended; }));
}

}  // namespace engine
