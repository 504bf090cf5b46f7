// The settings of the play scene: sound on and off with its display and the listener, graphics
// quality and the shadows, and the frame-rate readout and random sound that come with them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "InterfaceGame.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/content/SoundClips.h"
#include "game/ui/FPSDisplay.h"
#include "game/ui/RandomSound.h"
#include "game/ui/Soundmanager.h"
#include "game/ui/StoredKeys.h"

namespace game {
namespace {

using testing::InterfaceGame;
using testing::kEmptyYard;
using testing::Stored;

// Counts plays, so a test can tell a clip started once from one started twice. It takes the plain
// runtime fixture, which lets both the full interface and the bare scenes below use it.
int Heard(const engine::testing::RuntimeFixture& game, const std::string& clip) {
  const auto& sounds = game.sounds();
  return static_cast<int>(
      std::count_if(sounds.begin(), sounds.end(), [&](const auto& s) { return s.clip == clip; }));
}

TEST(Sound, OffSilencesEverythingAndTurningItOnStartsTheMusicAtOnce) {
  InterfaceGame game(kEmptyYard, Stored("setting", 0));
  ASSERT_TRUE(game.StepUntil([&] { return game.Shown("panelmain"); }, 8));
  EXPECT_TRUE(engine::AudioListener::paused()) << "the stored choice holds from the start";
  ASSERT_TRUE(game.Click("btnsetinginthemain"));
  EXPECT_TRUE(game.Shown("showsetting"));
  EXPECT_EQ(game.TextOf(game.ui().showsown), "Sound OFF");
  EXPECT_TRUE(game.Shown("notshowsound"));
  // The one sound that ignores the setting is not heard either: the listener is paused.
  Soundmanager::soundmanager->PlayOnCoin();
  game.Step(0.5);
  // The list holds what the listener let through, so it stays empty even though the coin sound was
  // asked for.
  EXPECT_TRUE(game.sounds().empty());

  ASSERT_TRUE(game.Click("changesound"));
  EXPECT_EQ(game.store().GetInt("setting"), 1);
  EXPECT_EQ(game.TextOf(game.ui().showsown), "Sound On");
  EXPECT_FALSE(game.Shown("notshowsound"));
  EXPECT_FALSE(engine::AudioListener::paused());
  game.StepFrames(2);
  // Exactly one: the toggle has to start the music, and must not start it a second time on the
  // next frame.
  EXPECT_EQ(Heard(game, "backgroud"), 1) << "the music starts with the toggle";

  // The second tap must undo both halves of the first, the stored setting and the listener's
  // pause.
  ASSERT_TRUE(game.Click("changesound"));
  EXPECT_EQ(game.store().GetInt("setting"), 0);
  EXPECT_TRUE(engine::AudioListener::paused());
}

TEST(Quality, AnyStoredValueButZeroIsHighAndTheToggleFlipsIt) {
  struct Case {
    int stored;  // -1: never stored
    int memory;
    bool high;
    int toggled;
  };
  // A stored value wins over memory: 1 is high even with 2048, and 0 is low even with 8192. With
  // nothing stored, memory decides, high at 4096 and low at 2048.
  const Case cases[] = {
      {1, 2048, true, 0}, {5, 2048, true, 0}, {0, 8192, false, 1}, {-1, 4096, true, 0}, {-1, 2048, false, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    InterfaceGame game(kEmptyYard, [&](engine::SettingsStore& s) {
      engine::Application::OverrideSystemMemorySize(c.memory);  // once the runtime has reset it
      if (c.stored >= 0) s.SetInt(storedkey::Quality, c.stored);
    });
    UImanager& ui = game.ui();
    EXPECT_EQ(engine::QualitySettings::shadows,
              c.high ? engine::ShadowQuality::All : engine::ShadowQuality::Disable);
    EXPECT_EQ(game.TextOf(ui.qualityText), c.high ? "High Quality" : "Low Quality");
    // The two objects are opposites: shadowOf is active while the quality is high and shadowOn
    // while it is low.
    EXPECT_EQ(ui.shadowOf->activeSelf(), c.high);
    EXPECT_EQ(ui.shadowOn->activeSelf(), !c.high);
    ui.QualitySetting();
    // The toggle stores 0 or 1 and does not count: a stored 5 becomes 0. Where nothing was stored,
    // it writes the opposite of what memory had chosen.
    EXPECT_EQ(game.store().GetInt(storedkey::Quality), c.toggled);
    EXPECT_EQ(engine::QualitySettings::shadows,
              c.high ? engine::ShadowQuality::Disable : engine::ShadowQuality::All);
  }
}

/// A bare scene with a frame-rate readout, with or without its text.
engine::testing::RuntimeFixture ReadoutScene(bool withText) {
  return engine::testing::RuntimeFixture(
      {.buildList = {{"fps", [withText](engine::Scene& scene) {
                        // The flag is captured by value because the fixture keeps this builder,
                        // which may outlive the function's argument.
                        engine::GameObject& canvas = scene.CreateObject("canvas");
                        canvas.AddComponent<engine::Canvas>();
                        engine::GameObject& label = scene.CreateObject("fps", &canvas.transform());
                        label.AddComponent<engine::RectTransform>();
                        auto& readout = label.AddComponent<FPSDisplay>();
                        // Without the flag no text is created and guiText stays unset, the state
                        // the second readout test needs.
                        if (withText) readout.guiText = label.AddComponent<engine::Text>();
                      }}}});
}

TEST(FrameRateReadout, ShowsTheRateEveryHalfSecondAndAgainAfterAPause) {
  engine::testing::RuntimeFixture game = ReadoutScene(true);
  auto* text = game.FindComponent<engine::Text>();
  // 60 frames a second, give or take the float sums.
  const auto sixty = [](const std::string& shown) { return shown == "60 FPS" || shown == "59 FPS"; };
  // Just over the half second, so one reading has been written and it covers about 30 frames.
  game.Step(0.6);
  EXPECT_TRUE(sixty(text->text)) << text->text;
  engine::Time::SetTimeScale(0);
  // Two seconds of frames with time standing still. If they were counted, the next reading would
  // be far above 60.
  game.Step(2);
  engine::Time::SetTimeScale(1);
  // Cleared so that the reading from before the pause can't satisfy the check below; a new one has
  // to be written.
  text->text.clear();
  game.Step(0.6);
  EXPECT_TRUE(sixty(text->text)) << "the paused frames are left out: " << text->text;
}

TEST(FrameRateReadout, WithoutATextItSaysSoOnceAndStaysOff) {
  engine::testing::RuntimeFixture game = ReadoutScene(false);
  game.Step(1);
  const auto lines = game.log();
  // The scene has run for a second, about 60 frames, so a message written on each frame would be
  // counted many times over.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("FPSDisplay needs a Text") != l.npos; }),
            1);
  EXPECT_FALSE(game.FindComponent<FPSDisplay>()->enabled());
}

TEST(RandomSound, PlaysOneOfItsClipsWhenShownAndNothingWithoutClips) {
  for (const bool withClips : {true, false}) {
    SCOPED_TRACE(withClips);
    // Filled in by the builder through a reference, so it is declared before the game. The test
    // needs it to reach the player while that is inactive.
    engine::Handle<engine::GameObject> shown;
    engine::testing::RuntimeFixture game(
        {.buildList = {{"sound", [withClips, &shown](engine::Scene& scene) {
                          engine::GameObject& player = scene.CreateObject("player");
                          shown = player;
                          // Keeps the source from sounding by itself, so that what is heard comes
                          // from RandomSound.
                          player.AddComponent<engine::AudioSource>().playOnAwake = false;
                          auto& random = player.AddComponent<RandomSound>();
                          if (withClips) random.clips = {SoundClips::Get("coin"), SoundClips::Get("rung")};
                          // Starts hidden, so the six activations in the loop are the only times
                          // it is shown.
                          player.SetActive(false);
                        }}}});
    for (int i = 0; i < 6; ++i) {
      shown->SetActive(true);
      game.StepFrames(2);
      shown->SetActive(false);
    }
    // Which clip is drawn is random, so only the sum is fixed: one sound for each of the six
    // showings.
    const int heard = Heard(game, "coin") + Heard(game, "rung");
    EXPECT_EQ(heard, withClips ? 6 : 0);
    // Catches a sound other than the two clips, which the sum alone would miss.
    EXPECT_EQ(static_cast<int>(game.sounds().size()), heard);
  }
}

}  // namespace
}  // namespace game
