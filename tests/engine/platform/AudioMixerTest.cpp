/*
 * Checks the audio mixer's arithmetic without a sound card, by comparing short rendered buffers
 * with samples worked out by hand. A test hands the mixer a list of voices through Sync, then
 * pulls samples with Render, which moves the play positions on, so the order of the two calls
 * decides what is heard. The last test takes the longer path: stepping a game frame makes the
 * audio model call a backend, which passes its voices to the same kind of mixer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/AudioMixer.h"
#include "fixtures/RuntimeFixture.h"

namespace engine {
namespace {

// Device and clips at 1000 samples per second: sample k of the output is millisecond k.
constexpr int kRate = 1000;

std::shared_ptr<const AudioClip> Clip(std::vector<float> samples, int rate = kRate) {
  return std::make_shared<const AudioClip>(AudioClip{"clip", rate, std::move(samples)});
}

// 0, 1/n, 2/n, ...: what was read shows where the play position stood.
std::vector<float> Ramp(int n) {
  // With n equal to kRate a sample's value is also its time in seconds: at 0.5 s, Ramp(1000) reads
  // .5.
  std::vector<float> r(n);
  for (int i = 0; i < n; ++i)
    r[i] = static_cast<float>(i) / n;
  return r;
}

// `at` is in seconds. The id is the same for each voice made here, so a test that mixes several
// must number them itself.
AudioVoice Voice(std::shared_ptr<const AudioClip> clip, float pitch = 1, bool loop = false, double at = 0) {
  return {.id = 1, .clip = std::move(clip), .position = at, .pitch = pitch, .loop = loop, .started = true};
}

std::vector<float> Render(AudioMixer& mixer, int n) {
  // Filled with a value no test expects, so a sample the mixer leaves unwritten fails the
  // comparison instead of passing for silence.
  std::vector<float> out(n, 99.0f);
  mixer.Render(out);
  return out;
}

void ExpectSamples(const std::vector<float>& got, const std::vector<float>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i)
    EXPECT_NEAR(got[i], want[i], 1e-5) << "sample " << i;
}

struct PitchCase {
  const char* name;
  float pitch;
  int clipRate;
  std::vector<float> want;  // the first 6 output samples of an 4-sample ramp 0, .25, .5, .75
};

TEST(AudioMixer, ResamplesByPitchAndClipRate) {
  // The read position moves by pitch * clip rate / device rate per output sample. At pitch 0.5 the
  // sixth output reads position 2.5, halfway between .5 and .75: .625.
  const std::vector<PitchCase> cases = {
      {"pitch 1 plays the clip as it is", 1, kRate, {0, .25f, .5f, .75f, 0, 0}},
      {"pitch 2 plays twice as fast and ends in half the time", 2, kRate, {0, .5f, 0, 0, 0, 0}},
      {"pitch 0.5 plays half as fast, between the samples too",
       0.5f,
       kRate,
       {0, .125f, .25f, .375f, .5f, .625f}},
      {"a clip at half the device's rate is stretched", 1, kRate / 2, {0, .125f, .25f, .375f, .5f, .625f}},
      {"pitch 0 stands still in silence", 0, kRate, {0, 0, 0, 0, 0, 0}},
      {"a negative pitch counts as 0", -1, kRate, {0, 0, 0, 0, 0, 0}},
  };
  for (const PitchCase& c : cases) {
    SCOPED_TRACE(c.name);
    AudioMixer mixer(kRate);
    const AudioVoice v = Voice(Clip(Ramp(4), c.clipRate), c.pitch);
    mixer.Sync({&v, 1});
    ExpectSamples(Render(mixer, 6), c.want);
  }
}

TEST(AudioMixer, ALoopWrapsAndAOneShotEnds) {
  const std::vector<float> clip = {.1f, .2f, .3f, .4f};
  AudioMixer looping(kRate);
  const AudioVoice loop = Voice(Clip(clip), 1, true);
  looping.Sync({&loop, 1});
  ExpectSamples(Render(looping, 10), {.1f, .2f, .3f, .4f, .1f, .2f, .3f, .4f, .1f, .2f});
  // Between the last sample and the first, a loop at half speed interpolates across the seam.
  AudioMixer slow(kRate);
  // Starts at 0.003 s, the last sample. The positions read are 3, 3.5, 0 and 0.5, so the second
  // output is halfway from .4 back to .1: .25.
  const AudioVoice slowLoop = Voice(Clip(clip), 0.5f, true, 0.003);
  slow.Sync({&slowLoop, 1});
  ExpectSamples(Render(slow, 4), {.4f, .25f, .1f, .15f});

  AudioMixer once(kRate);
  const AudioVoice shot = Voice(Clip(clip));
  once.Sync({&shot, 1});
  ExpectSamples(Render(once, 6), {.1f, .2f, .3f, .4f, 0, 0});
  EXPECT_EQ(once.soundingCount(), 0);
  // The voice still says `started`, yet handing over the same id again must not replay the clip.
  once.Sync({&shot, 1});
  ExpectSamples(Render(once, 2), {0, 0});  // still listed by the model, but it has ended
}

TEST(AudioMixer, KeepsItsOwnPositionAcrossBuffersAndFollowsASeek) {
  AudioMixer mixer(kRate);
  AudioVoice v = Voice(Clip(Ramp(1000)), 1, false, 0);
  mixer.Sync({&v, 1});
  Render(mixer, 10);
  // The model lags the device a little: that is no seek.
  v.position = 0.005;
  mixer.Sync({&v, 1});
  // The mixer goes on from the 10 samples it has rendered, not from the model's 5 ms; jumping back
  // would repeat sound.
  ExpectSamples(Render(mixer, 2), {.010f, .011f});
  // A jump of half a second is.
  v.position = 0.5;
  mixer.Sync({&v, 1});
  ExpectSamples(Render(mixer, 2), {.5f, .501f});
}

TEST(AudioMixer, AVoiceLeftOutIsSilentAndComesBackWhereTheModelIs) {
  AudioMixer mixer(kRate);
  AudioVoice v = Voice(Clip(Ramp(1000)));
  mixer.Sync({&v, 1});
  Render(mixer, 100);
  mixer.Sync({});
  ExpectSamples(Render(mixer, 3), {0, 0, 0});
  v.position = 0.1;
  // Not a fresh start: the voice has to be taken up at its position all the same.
  v.started = false;
  mixer.Sync({&v, 1});
  ExpectSamples(Render(mixer, 2), {.1f, .101f});
}

TEST(AudioMixer, SumsVoicesByVolumeAndClips) {
  AudioMixer mixer(kRate);
  std::vector<AudioVoice> voices = {Voice(Clip({.5f, .5f, -.5f})), Voice(Clip({.25f, .9f, -.9f}))};
  voices[0].volume = 0.5f;
  voices[1].id = 2;
  mixer.Sync(voices);
  // First .5 * .5 + .25 = .5; then .25 + .9 = 1.15, held to 1, and likewise -1 below.
  ExpectSamples(Render(mixer, 3), {.5f, 1, -1});
}

TEST(AudioMixer, TakesAtMostItsVoicesAndFreesThemWhenDropped) {
  AudioMixer mixer(kRate);
  std::vector<AudioVoice> voices;
  for (int i = 0; i < AudioMixer::kMaxVoices + 8; ++i) {
    // Looping, so that no voice ends by itself and only Sync changes the count.
    voices.push_back(Voice(Clip({0.01f, 0.01f}), 1, true));
    voices.back().id = static_cast<std::uint32_t>(i + 1);
  }
  mixer.Sync(voices);
  EXPECT_EQ(mixer.soundingCount(), AudioMixer::kMaxVoices);
  // The sum shows the count too, as long as it stays within full scale: kMaxVoices may be 100 at
  // most.
  ExpectSamples(Render(mixer, 1), {0.01f * AudioMixer::kMaxVoices});
  // Keeps only ids 71 and 72. The list must reach that far, so kMaxVoices has to be at least 64.
  mixer.Sync({voices.data() + 70, 2});
  EXPECT_EQ(mixer.soundingCount(), 2) << "dropped voices free their slots for later ones";
}

// The audio model's frames reaching a mixer, as the device receives them.
class MixerBackend final : public AudioBackend {
 public:
  explicit MixerBackend(AudioMixer& mixer) : mixer_(mixer) {}
  void Mix(std::span<const AudioVoice> voices, float) override { mixer_.Sync(voices); }

 private:
  AudioMixer& mixer_;
};

TEST(AudioMixer, TheListenerPauseSilencesAndTheSoundGoesOnAfterIt) {
  // Declared before the game, so it is destroyed after the backend that holds a reference to it.
  AudioMixer mixer(kRate);
  testing::RuntimeFixture game({.buildList = {{"speaker", [](Scene& s) {
                                                 auto& source =
                                                     s.CreateObject("music").AddComponent<AudioSource>();
                                                 // A constant level reads the same at any play
                                                 // position, so the checks tell only sound from
                                                 // silence.
                                                 source.clip = Clip(std::vector<float>(kRate * 10, 0.5f));
                                                 source.loop = true;
                                               }}}});
  game.runtime().audio().SetBackend(std::make_unique<MixerBackend>(mixer));
  game.StepFrames(1);
  ExpectSamples(Render(mixer, 2), {.5f, .5f});
  AudioListener::SetPause(true);
  game.StepFrames(1);
  ExpectSamples(Render(mixer, 2), {0, 0});
  AudioListener::SetPause(false);
  game.StepFrames(1);
  ExpectSamples(Render(mixer, 2), {.5f, .5f});
}

}  // namespace
}  // namespace engine
