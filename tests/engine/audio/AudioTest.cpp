/*
 * Drives audio sources through a runtime built for each test, stepping whole frames and then
 * reading positions, play state and recorded sounds. Speakers describes a one-scene build list of
 * silent clips, and SourceOf fetches a source from the running fixture. Sounds are first observed
 * through the fixture's own list, which the null backend fills; the last test swaps in
 * RecordingBackend to see the voices handed over frame by frame. Playing a source and hearing it
 * are separate: Play changes state at once, while a sound is recorded during a later frame step.
 * The listener pause is static state shared by all sources.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "fixtures/RuntimeFixture.h"

namespace engine {
namespace {

// Length in seconds of one frame stepped by these fixtures. Expected positions and timestamps are
// written as multiples of it.
constexpr double kFrame = 1.0 / 60;

// Makes a silent clip with 1000 samples per second. Adding 0.5 before the cast rounds to the
// nearest sample, so 0.2 s gives 200 samples even if the product lands just under 200.
std::shared_ptr<const AudioClip> Clip(const std::string& name, double seconds) {
  return std::make_shared<const AudioClip>(
      AudioClip{name, 1000, std::vector<float>(static_cast<std::size_t>(seconds * 1000 + 0.5), 0.0f)});
}

// Sources named after their clips; none plays on its own unless asked.
testing::RuntimeFixture::Options Speakers(std::vector<std::pair<std::string, double>> clips,
                                          bool playOnAwake = false) {
  // The builder captures the list and the flag by value because it runs later, when the fixture
  // builds the scene and these parameters are gone.
  return {.buildList = {{"speakers", [clips, playOnAwake](Scene& s) {
                           for (const auto& [name, seconds] : clips) {
                             AudioSource& source = s.CreateObject(name).AddComponent<AudioSource>();
                             source.clip = Clip(name, seconds);
                             source.playOnAwake = playOnAwake;
                           }
                         }}}};
}

// Both pointers are dereferenced unchecked, so the object must be findable and must already have
// an AudioSource.
AudioSource& SourceOf(testing::RuntimeFixture& game, const char* name) {
  return *game.Find(name)->GetComponent<AudioSource>();
}

// One row of a running script: do act, step the given frames, then compare the play state and
// position.
struct ControlStep {
  const char* action;
  std::function<void(AudioSource&)> act;
  int frames;
  bool playing;
  float time;
};

TEST(AudioSource, PlayPauseStopAndWhereItStands) {
  testing::RuntimeFixture game(Speakers({{"music", 10}}));
  AudioSource& music = SourceOf(game, "music");
  // Rows share one source and continue from the row above. Six frames add 0.1 s, so Play ends at
  // 0.1, Pause holds that, UnPause reaches 0.2, and SetTime(4) ends at 4.1. Reordering rows
  // changes the expected times.
  const std::vector<ControlStep> steps = {
      {"before Play", [](AudioSource&) {}, 6, false, 0},
      {"Play", [](AudioSource& s) { s.Play(); }, 6, true, 0.1f},
      {"Pause", [](AudioSource& s) { s.Pause(); }, 6, false, 0.1f},
      {"UnPause", [](AudioSource& s) { s.UnPause(); }, 6, true, 0.2f},
      {"Play again restarts", [](AudioSource& s) { s.Play(); }, 0, true, 0},
      {"SetTime", [](AudioSource& s) { s.SetTime(4); }, 6, true, 4.1f},
      {"Stop", [](AudioSource& s) { s.Stop(); }, 6, false, 0},
      {"Pause and UnPause while stopped", [](AudioSource& s) { s.Pause(), s.UnPause(); }, 6, false, 0},
  };
  for (const ControlStep& step : steps) {
    SCOPED_TRACE(step.action);
    step.act(music);
    // The restart row steps 0 frames, so it reads the position straight after Play and shows that
    // the rewind is immediate.
    game.StepFrames(step.frames);
    EXPECT_EQ(music.isPlaying(), step.playing);
    EXPECT_NEAR(music.time(), step.time, 1e-4);
  }
}

struct RunCase {
  const char* name;
  bool loop;
  float pitch;
  int frames;
  bool playing;
  float time;
  // Defaults to normal speed, so just the two time scale rows at the end set it.
  float timeScale = 1;
};

// A position moves by frames / 60 * pitch. Pitch 0.5 for 59 frames gives about 0.492 s, still
// inside the 0.5 s clip, and the loop's 45 frames give 0.75 s, which wraps to 0.25. A source that
// reaches its end reads 0 again.
TEST(AudioSource, PositionsAdvanceByRealTimeTimesPitch) {
  // A 0.5 s clip lasts 30 frames of 1/60 s at pitch 1.
  const std::vector<RunCase> cases = {
      {"still playing just before the end", false, 1, 29, true, 29 * kFrame},
      {"stops at the end", false, 1, 30, false, 0},
      {"pitch 2 ends in half the frames", false, 2, 15, false, 0},
      {"pitch 2 not yet ended", false, 2, 14, true, 28 * kFrame},
      {"pitch 0.5 lasts twice as long", false, 0.5f, 59, true, 59 * kFrame / 2},
      {"a loop goes round", true, 1, 45, true, 0.25f},
      {"a negative pitch stands still", false, -1, 100, true, 0},
      {"the time scale does not matter", false, 1, 29, true, 29 * kFrame, 0},
      {"nor does a fast one", false, 1, 30, false, 0, 3},
  };
  for (const RunCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh runtime for each row keeps one row's position and play state out of the next.
    testing::RuntimeFixture game(Speakers({{"tone", 0.5}}));
    AudioSource& tone = SourceOf(game, "tone");
    tone.loop = c.loop;
    tone.pitch = c.pitch;
    tone.Play();
    // Scales 0 and 3 must give the same results as scale 1 for 29 and 30 frames, since audio runs
    // on unscaled time.
    Time::SetTimeScale(c.timeScale);
    game.StepFrames(c.frames);
    EXPECT_EQ(tone.isPlaying(), c.playing);
    EXPECT_NEAR(tone.time(), c.time, 1e-4);
  }
}

TEST(AudioListener, APauseFreezesEverythingAndSilencesNewSounds) {
  testing::RuntimeFixture game(Speakers({{"music", 10}, {"siren", 1}}));
  AudioSource& music = SourceOf(game, "music");
  music.Play();
  game.StepFrames(6);
  AudioListener::SetPause(true);
  // Played during the pause, the siren must wait at position 0 and stay unrecorded until the
  // listener resumes.
  SourceOf(game, "siren").Play();
  game.StepFrames(30);
  EXPECT_NEAR(music.time(), 0.1f, 1e-4);
  EXPECT_TRUE(music.isPlaying()) << "sources keep their state";
  EXPECT_NEAR(SourceOf(game, "siren").time(), 0, 1e-6);
  // The single entry is the music heard before the pause. This is an assertion that ends the test,
  // like the later one that guards the index.
  ASSERT_EQ(game.sounds().size(), 1u) << "nothing is heard while paused";

  AudioListener::SetPause(false);
  game.StepFrames(6);
  EXPECT_NEAR(music.time(), 0.2f, 1e-4);
  ASSERT_EQ(game.sounds().size(), 2u);
  EXPECT_EQ(game.sounds()[1].clip, "siren");
  // The timestamp counts paused frames too: 6 before the pause, 30 during it and the first one
  // after it make 37.
  EXPECT_NEAR(game.sounds()[1].time, 37 * kFrame, 1e-6);
}

// The inner block destroys the first runtime before the next is built, because two may not live at
// once.
TEST(AudioListener, ThePauseOutlivesASceneLoadButNotTheRuntime) {
  {
    testing::RuntimeFixture game({.buildList = {{"a", [](Scene&) {}}, {"b", [](Scene&) {}}}});
    AudioListener::SetPause(true);
    SceneManager::LoadScene("b");
    // The load takes effect at the end of this frame, so the pause flag is read with the new scene
    // in place.
    game.StepFrames(1);
    EXPECT_EQ(game.scene().name(), "b");
    EXPECT_TRUE(AudioListener::paused());
  }
  testing::RuntimeFixture next({.buildList = {{"a", [](Scene&) {}}}});
  EXPECT_FALSE(AudioListener::paused());
}

TEST(NullAudioBackend, RecordsEachSoundWhenItIsFirstHeard) {
  testing::RuntimeFixture game(Speakers({{"coin", 0.2}, {"hit", 0.3}, {"quiet", 1}, {"cut", 1}}));
  AudioSource& coin = SourceOf(game, "coin");
  coin.pitch = 1.25f;
  coin.Play();
  // The coin is heard in the first of these frames, hence its timestamp of one kFrame. Sounds
  // started afterwards are first heard in frame 6.
  game.StepFrames(5);
  AudioSource& hit = SourceOf(game, "hit");
  hit.pitch = 0.8f;
  hit.PlayOneShot(hit.clip);
  // A one-shot takes the pitch of the source that plays it, so the coin clip is recorded here at
  // 0.8 and not at the coin source's 1.25.
  hit.PlayOneShot(coin.clip, 0.5f);
  SourceOf(game, "quiet").mute = true;
  SourceOf(game, "quiet").Play();
  SourceOf(game, "cut").Play();
  // Stopped before a frame has run, this sound is never heard and leaves no record. The muted
  // source leaves none either.
  SourceOf(game, "cut").Stop();
  game.StepFrames(1);
  EXPECT_FALSE(hit.isPlaying()) << "one-shots do not count as the source playing";

  const std::vector<PlayedSound>& played = game.sounds();
  ASSERT_EQ(played.size(), 3u);
  const struct {
    const char* clip;
    float pitch;
    double time;
  } expected[] = {{"coin", 1.25f, kFrame}, {"hit", 0.8f, 6 * kFrame}, {"coin", 0.8f, 6 * kFrame}};
  for (std::size_t i = 0; i < played.size(); ++i) {
    EXPECT_EQ(played[i].clip, expected[i].clip);
    EXPECT_FLOAT_EQ(played[i].pitch, expected[i].pitch);
    EXPECT_NEAR(played[i].time, expected[i].time, 1e-9);
  }
  // One second outlasts the heard sounds: the slowest, hit, needs 0.3 / 0.8 = 0.375 s. Neither
  // continuing nor ending may add an entry.
  game.StepFrames(60);
  EXPECT_EQ(game.sounds().size(), 3u) << "each sound is recorded once";
}

TEST(AudioSource, PlaysOnAwakeAndStopsWithItsObject) {
  testing::RuntimeFixture game(Speakers({{"music", 10}}, true));
  game.StepFrames(1);
  AudioSource& music = SourceOf(game, "music");
  EXPECT_TRUE(music.isPlaying());
  // Deactivation stops the source at once, without waiting for a frame.
  music.gameObject().SetActive(false);
  EXPECT_FALSE(music.isPlaying());
  game.StepFrames(1);
  music.gameObject().SetActive(true);
  game.StepFrames(1);
  EXPECT_TRUE(music.isPlaying());
  // Reactivation plays from the start again. Had the old position been kept, this would read two
  // frames instead of one, and the second recorded sound confirms the new start.
  EXPECT_NEAR(music.time(), kFrame, 1e-6);
  ASSERT_EQ(game.sounds().size(), 2u);

  music.SetEnabled(false);
  EXPECT_FALSE(music.isPlaying());
  // Playing while disabled is refused and writes the log line checked below, so this call has to
  // come before the source is enabled again.
  music.Play();
  // Without a clip, neither play-on-awake at re-enabling nor the explicit calls to Play may start
  // the source.
  music.clip = nullptr;
  music.SetEnabled(true);
  music.Play();
  music.Play();
  EXPECT_FALSE(music.isPlaying());
  EXPECT_TRUE(game.LogContains("cannot play while inactive or disabled"));
}

// Hands back every voice it is given, per frame.
class RecordingBackend final : public AudioBackend {
 public:
  // Keeps a reference to the caller's vector, which must therefore stay alive for as long as Mix
  // can be called.
  explicit RecordingBackend(std::vector<std::vector<AudioVoice>>& frames) : frames_(frames) {}
  void Mix(std::span<const AudioVoice> voices, float) override {
    // A span owns nothing, so the voices are copied to be examined after the call. A silent frame
    // still adds an empty entry.
    frames_.emplace_back(voices.begin(), voices.end());
  }

 private:
  std::vector<std::vector<AudioVoice>>& frames_;
};

// The 0.05 s clip fills exactly three 1/60 s frames. The fourth is empty because the clip has
// ended, the fifth because of the pause, and both still reach Mix, giving five entries.
TEST(AudioSystem, ABackendGetsEveryAudibleVoiceEachFrameFromWhereItStands) {
  testing::RuntimeFixture game(Speakers({{"blip", 0.05}}));
  std::vector<std::vector<AudioVoice>> frames;
  game.runtime().audio().SetBackend(std::make_unique<RecordingBackend>(frames));
  SourceOf(game, "blip").Play();
  game.StepFrames(4);
  AudioListener::SetPause(true);
  SourceOf(game, "blip").Play();
  game.StepFrames(1);

  ASSERT_EQ(frames.size(), 5u);
  for (int f = 0; f < 3; ++f) {
    SCOPED_TRACE(f);
    ASSERT_EQ(frames[f].size(), 1u);
    EXPECT_EQ(frames[f][0].clip->name, "blip");
    // The position is where the frame begins, not where it ends: 0, 1/60 and 2/60. The started
    // flag marks just the first, and the id stays the same for the whole sound.
    EXPECT_NEAR(frames[f][0].position, f * kFrame, 1e-6);
    EXPECT_EQ(frames[f][0].started, f == 0);
    EXPECT_EQ(frames[f][0].id, frames[0][0].id);
  }
  EXPECT_TRUE(frames[3].empty()) << "the 0.05 s clip ended after three frames";
  EXPECT_TRUE(frames[4].empty()) << "silence while the listener is paused";
  EXPECT_TRUE(game.sounds().empty()) << "the null backend records only while it is in use";
}

}  // namespace
}  // namespace engine
