/*
 * Times an audio mixer's two entry points, rendering a buffer and taking over a list of voices, at
 * several voice counts. Voices builds the same looping sine tones for both, and the allocation
 * count is read after that setup so that only the timed loop adds to it.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "engine/platform/AudioMixer.h"

namespace {

using namespace engine;

constexpr int kDeviceRate = 44100;
// One 10 ms device buffer.
constexpr int kBuffer = kDeviceRate / 100;

std::vector<AudioVoice> Voices(int count) {
  std::vector<AudioVoice> voices;
  for (int i = 0; i < count; ++i) {
    std::vector<float> tone(22050);
    for (std::size_t s = 0; s < tone.size(); ++s)
      tone[s] = 0.1f * std::sin(0.05f * static_cast<float>(s) * static_cast<float>(i + 1));
    // Ids start at 1. Pitch climbs by 0.05 a voice, so 64 voices span 1.0 to 4.15. The samples are
    // moved into a clip held by shared pointer, so copying a voice does not copy them.
    voices.push_back({.id = static_cast<std::uint32_t>(i + 1),
                      .clip = std::make_shared<const AudioClip>(AudioClip{"tone", 22050, std::move(tone)}),
                      .pitch = 1.0f + 0.05f * static_cast<float>(i),
                      .volume = 0.5f,
                      .loop = true});
  }
  return voices;
}

/// The device callback's work for one 10 ms buffer with N looping voices at assorted pitches.
void BM_MixerRender10ms(benchmark::State& state) {
  AudioMixer mixer(kDeviceRate);
  const std::vector<AudioVoice> voices = Voices(static_cast<int>(state.range(0)));
  // Must precede the loop: it gives the mixer the voices to render.
  mixer.Sync(voices);
  std::vector<float> out(kBuffer);
  const std::uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    mixer.Render(out);
    benchmark::DoNotOptimize(out.data());
  }
  // A total over all iterations, not a per-buffer figure.
  state.counters["allocs"] = static_cast<double>(bench::AllocationCount() - before);
}
BENCHMARK(BM_MixerRender10ms)->Arg(1)->Arg(8)->Arg(32)->Arg(64);

/// The game thread's hand-over of one frame's voices (under the device lock).
void BM_MixerSync(benchmark::State& state) {
  AudioMixer mixer(kDeviceRate);
  const std::vector<AudioVoice> voices = Voices(static_cast<int>(state.range(0)));
  const std::uint64_t before = bench::AllocationCount();
  // Only the first pass brings voices new to this mixer; later ones hand over the same list again.
  for (auto _ : state) {
    mixer.Sync(voices);
    benchmark::ClobberMemory();
  }
  state.counters["allocs"] = static_cast<double>(bench::AllocationCount() - before);
}
BENCHMARK(BM_MixerSync)->Arg(8)->Arg(64);

}  // namespace
