// The sound player: which clip each operation plays, the sound setting, the music's pause and
// resume, the coin pitch, and the pickup effect's sound.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../track/YardScene.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/track/effectcoin.h"
#include "game/ui/Soundmanager.h"
#include "game/ui/StoredKeys.h"

namespace game {
namespace {

using testing::YardScene;

// Gives YardScene a function that stores the sound setting. The value is captured by copy because
// the function is used after this call has returned.
std::function<void(engine::SettingsStore&)> Setting(int value) {
  return [value](engine::SettingsStore& s) { s.SetInt(storedkey::setting, value); };
}

void WithSoundmanager(engine::Scene& scene) {
  testing::MakeSoundmanager(scene);
}

TEST(Soundmanager, EachOperationPlaysItsClipWithSoundOnAndOnlyTheCoinWithSoundOff) {
  struct Op {
    void (Soundmanager::*play)();
    const char* clip;
  };
  // Two operations share the music clip, since both starting and continuing make it heard. The
  // coin is the one entry that plays whatever the setting is.
  const Op ops[] = {{&Soundmanager::PlayPoliceSound, "police"},
                    {&Soundmanager::PlayAgain, "PlayAgian"},
                    {&Soundmanager::PlaynewHighscore, "newhighscore"},
                    {&Soundmanager::PlaySwipe, "slide"},
                    {&Soundmanager::Getitemplay, "Getitem"},
                    {&Soundmanager::Playruang, "rung"},
                    {&Soundmanager::ObjDestroySound, "destroy"},
                    {&Soundmanager::OpenSoundClic, "Uiclick"},
                    {&Soundmanager::PlayOnCoin, "coin"},
                    {&Soundmanager::Continued, "backgroud"},
                    {&Soundmanager::PlayBackgroudSound, "backgroud"}};
  for (const int setting : {1, 0}) {
    for (const Op& op : ops) {
      SCOPED_TRACE(std::string(op.clip) + " with setting " + std::to_string(setting));
      // Each operation gets its own scene, so the list of sounds holds nothing from the one before
      // and its first entry belongs to the operation under test.
      YardScene yard(WithSoundmanager, Setting(setting));
      // The first frame lets the component start up before it is used through the static pointer
      // checked below.
      yard.game.StepFrames(1);
      ASSERT_TRUE(Soundmanager::soundmanager);
      (Soundmanager::soundmanager.get()->*op.play)();
      yard.game.StepFrames(1);
      const bool always = std::string(op.clip) == "coin";
      ASSERT_EQ(yard.game.sounds().size(), setting == 1 || always ? 1u : 0u);
      if (!yard.game.sounds().empty()) {
        EXPECT_EQ(yard.game.sounds()[0].clip, op.clip);
      }
    }
  }
}

TEST(Soundmanager, TheMusicWaitsForItsCallAndResumesWhereItWasPaused) {
  YardScene yard(WithSoundmanager, Setting(1));
  yard.game.Step(0.5);
  EXPECT_EQ(yard.Heard("backgroud"), 0) << "paused before its first frame";
  Soundmanager& sound = *Soundmanager::soundmanager;
  auto& music = *sound.backgrod->GetComponent<engine::AudioSource>();
  sound.PlayBackgroudSound();
  yard.game.Step(1);
  EXPECT_EQ(yard.Heard("backgroud"), 1);
  sound.Pause();
  yard.game.Step(0.5);
  // Read half a second into the pause: the position must still be about 1 s, as paused time
  // doesn't move the music on.
  const float pausedAt = music.time();
  EXPECT_GT(pausedAt, 0.9f);
  EXPECT_FALSE(music.isPlaying());
  sound.Continued();
  yard.game.Step(0.5);
  EXPECT_TRUE(music.isPlaying());
  // Resumed music stands at about 1.5 s here; restarted music would be at about 0.5 s.
  EXPECT_NEAR(music.time(), pausedAt + 0.5f, 0.05f) << "resumed, not restarted";
  sound.PlayBackgroudSound();
  yard.game.StepFrames(1);
  // Still the one start from the first call: neither resuming nor asking again for music that is
  // playing counts as a new one.
  EXPECT_EQ(yard.Heard("backgroud"), 1) << "music that plays goes on";

  yard.game.store().SetInt(storedkey::setting, 0);
  sound.PlayBackgroudSound();
  EXPECT_FALSE(music.isPlaying()) << "sound off pauses it";
  // Neither 0 nor 1. The music was paused just before, so leaving it as it is means it stays
  // paused and does not resume.
  yard.game.store().SetInt(storedkey::setting, 5);
  sound.PlayBackgroudSound();
  EXPECT_FALSE(music.isPlaying()) << "an odd setting leaves it as it is";
}

TEST(Soundmanager, CoinPitchClimbsByAHundredthAndFallsBackOnReaching1Point3) {
  YardScene yard(WithSoundmanager, Setting(1));
  yard.game.StepFrames(1);
  std::vector<float> pitches;
  for (int i = 0; i < 60; ++i) {
    Soundmanager::soundmanager->PlayCoinSound();
    // Recorded after the call, so the first entry is already one step up, 0.76, and not the
    // starting 0.75.
    pitches.push_back(Soundmanager::pitchsound);
  }
  for (int i = 0; i < 60; ++i) {
    // Traced: i = 53 gives step 54 and 1.29; i = 54 would reach 1.30, so it falls back to step 0
    // and 0.75; i = 59 ends at step 5 and 0.80, the value the check with sound off relies on.
    const int step = (i + 1) % 55;  // 55 steps of 0.01 from 0.75 reach 1.3
    EXPECT_NEAR(pitches[static_cast<std::size_t>(i)], 0.75f + 0.01f * static_cast<float>(step), 1e-4f) << i;
  }
  yard.game.store().SetInt(storedkey::setting, 0);
  Soundmanager::soundmanager->PlayCoinSound();
  EXPECT_NEAR(Soundmanager::pitchsound, 0.80f, 1e-4f) << "unchanged with sound off";
}

TEST(Soundmanager, MissingChildrenAreReportedAndStaySilent) {
  // The component stands alone, with none of the child objects that carry its sounds. The calls
  // below must then do nothing rather than fail.
  YardScene yard([](engine::Scene& scene) { scene.CreateObject("sound").AddComponent<Soundmanager>(); });
  yard.game.StepFrames(1);
  EXPECT_TRUE(yard.game.LogContains("Soundmanager: no child \"police\""));
  Soundmanager::soundmanager->PlayPoliceSound();
  Soundmanager::soundmanager->PlayBackgroudSound();
  yard.game.StepFrames(1);
  EXPECT_TRUE(yard.game.sounds().empty());
}

TEST(effectcoin, PlaysAtTheCoinPitchUnlessNamedBum2OrSoundIsOffAndIsGoneAfterAThirdOfASecond) {
  struct Case {
    const char* name;
    int setting;
    bool heard;
  };
  // The name and the setting can each silence the effect: the second row differs from the first
  // only in its name, the third only in its setting.
  const Case cases[] = {{"destroicoin", 1, true}, {"bum2", 1, false}, {"destroicoin", 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.setting));
    YardScene yard(
        [&](engine::Scene& scene) {
          // A value other than the usual pitch of 1, so the check below shows that the effect took
          // it from Soundmanager.
          Soundmanager::pitchsound = 1.1f;
          engine::GameObject& effect = scene.CreateObject(c.name);
          auto& source = effect.AddComponent<engine::AudioSource>();
          source.clip = testing::TestClip("ding");
          // The source must not start by itself, or the two silent cases would be heard.
          source.playOnAwake = false;
          effect.AddComponent<effectcoin>();
        },
        Setting(c.setting));
    yard.game.StepFrames(1);
    ASSERT_EQ(yard.Heard("ding"), c.heard ? 1 : 0);
    if (c.heard) {
      EXPECT_FLOAT_EQ(yard.game.sounds()[0].pitch, 1.1f);
    }
    // About 0.27 s after the start, still short of a third of a second; the 0.1 s step after it
    // leads to about 0.37 s, past it. Silent effects must disappear on the same schedule.
    yard.game.Step(0.25);
    EXPECT_NE(yard.game.Find(c.name), nullptr);
    yard.game.Step(0.1);
    EXPECT_EQ(yard.game.Find(c.name), nullptr);
  }
}

}  // namespace
}  // namespace game
