// The main menu through the real scene: the first start's values, the toggles, the reward, rating,
// the mode panel, the back key and the characters.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/core/Application.h"
#include "engine/render/QualitySettings.h"
#include "engine/store/StoreFolder.h"
#include "engine/ui/Text.h"
#include "fixtures/GameFixture.h"
#include "game/menu/MainMenuController.h"
#include "game/scenes/BuildList.h"
#include "game/ui/StoredKeys.h"

namespace game {
namespace {

using engine::testing::StoreFolder;
using testing::GameFixture;

/// Saved values of a player who has been here before: the first start and the intro are behind.
void Returning(engine::SettingsStore& s) {
  // A test that passes its own seed replaces this one, so it has to call it first when it still
  // wants a returning player.
  s.SetInt(storedkey::Start, 1);
  s.SetInt(storedkey::TimeLine, 1);
  s.SetString(storedkey::Mode, "Distance");
}

class MenuGame : public GameFixture {
 public:
  // The seed fills the store for the launch. Tests of the first start pass a function that writes
  // no keys, which leaves Start and TimeLine unset.
  explicit MenuGame(std::function<void(engine::SettingsStore&)> seed = Returning)
      : GameFixture("MainMenu", std::move(seed)) {}

  MainMenuController& menu() const { return *FindComponent<MainMenuController>(); }
  bool Shown(std::string_view name) const { return Find(name) != nullptr; }
  /// Through the loading screen to the menu itself.
  void ToTheMenu() {
    // Throws because a gtest assertion in a helper would only leave the helper, and the test would
    // go on without a menu.
    if (!StepUntil([this] { return Shown("mainMenu"); }, 6)) throw std::logic_error("no menu");
  }
  // An empty handle gives a marker text, so a label that was not wired up fails the comparison
  // instead of being dereferenced.
  static std::string TextOf(const engine::Handle<engine::Text>& text) { return text ? text->text : "<none>"; }
  int LogCount(std::string_view line) const {
    // Kept in a local so that begin and end come from one and the same container.
    const auto lines = log();
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l == line; }));
  }
};

// Reads the row straight from the database file instead of asking the store, so a value that is
// still only in memory does not count as saved. A key without a row gives "<absent>", which
// differs from a row holding an empty text.
std::string InFile(const engine::testing::RuntimeFixture& game, const std::string& key) {
  const auto rows = StoreFolder::Query(game.dataPath() / "settings.db",
                                       ("SELECT v FROM kv WHERE k = '" + key + "'").c_str());
  return rows.empty() ? "<absent>" : rows.front();
}

TEST(MenuStart, TheFirstStartWritesItsValuesOnceAndQualityFollowsTheMemory) {
  struct Case {
    int megabytes;
    int quality;
  };
  // 3072 and 3073 sit on either side of the limit: 3072 MB still gets quality 0 and one megabyte
  // more gets 1. The other two sizes lie well away from it on each side.
  for (const Case c : {Case{3072, 0}, Case{3073, 1}, Case{1024, 0}, Case{16384, 1}}) {
    SCOPED_TRACE(c.megabytes);
    // The seed writes no keys, which makes this a first start. It only sets the memory size, which
    // has to be in place before the menu start picks the quality.
    MenuGame game(
        [&](engine::SettingsStore&) { engine::Application::OverrideSystemMemorySize(c.megabytes); });
    // Written before the menu's first frame, in the file at once.
    for (const auto& [key, value] : {std::pair{storedkey::Character(0), "1"},
                                     {storedkey::Character(1), "1"},
                                     {std::string(storedkey::Start), "1"},
                                     {std::string(storedkey::Mode), "Distance"},
                                     {std::string(storedkey::nowcharacter), "nvgirl"},
                                     {std::string(storedkey::Level), "0"},
                                     {std::string(storedkey::SelectedCloth), "0"}}) {
      EXPECT_EQ(InFile(game, key), value) << key;
    }
    EXPECT_EQ(InFile(game, std::string(storedkey::Quality)), std::to_string(c.quality));
    // One log line means the first-start branch ran a single time in this launch.
    EXPECT_EQ(game.LogCount("Give Value first time"), 1);
    EXPECT_EQ(engine::QualitySettings::shadows,
              c.quality ? engine::ShadowQuality::All : engine::ShadowQuality::Disable);
    EXPECT_EQ(MenuGame::TextOf(game.menu().qualityText), c.quality ? "High Quality" : "Low Quality");
  }
}

// Both launches use one data folder, declared outside them so that it outlives the first.
TEST(MenuStart, ASecondLaunchKeepsWhatThePlayerChanged) {
  StoreFolder folder;
  const auto launch = [&] {
    return std::make_unique<engine::testing::RuntimeFixture>(engine::testing::RuntimeFixture::Options{
        .buildList = BuildList(), .scene = "MainMenu", .dataPath = folder.path()});
  };
  {
    // The inner block ends the first launch before the second opens the same database.
    auto first = launch();
    first->StepFrames(1);
    ASSERT_TRUE(first->LogContains("Give Value first time"));
    // All three differ from the first start's own values (Distance, 0 and nvgirl), so writing
    // those again in the second launch would show up below.
    first->store().SetString(storedkey::Mode, "Infinite");
    first->store().SetInt(storedkey::Level, 7);
    first->store().SetString(storedkey::nowcharacter, "nvchinh");
  }
  auto second = launch();
  second->StepFrames(1);
  EXPECT_FALSE(second->LogContains("Give Value first time"));
  EXPECT_EQ(second->store().GetString(storedkey::Mode), "Infinite");
  EXPECT_EQ(second->store().GetInt(storedkey::Level), 7);
  EXPECT_EQ(second->store().GetString(storedkey::nowcharacter), "nvchinh");
}

// Follows one data folder through two launches: the first goes from the loading screen to the
// intro to the menu, the second from the loading screen straight to the menu.
TEST(MenuEntrance, TheFirstLaunchPlaysTheIntroOnceWithTheFirstStartAlreadyWritten) {
  StoreFolder folder;
  {
    engine::testing::RuntimeFixture game(
        {.buildList = BuildList(), .scene = "MainMenu", .dataPath = folder.path()});
    game.StepFrames(1);
    EXPECT_EQ(game.store().GetInt(storedkey::Start), 1) << "written while the loading screen shows";
    EXPECT_TRUE(game.Find("FirstLoading"));
    ASSERT_TRUE(game.StepUntil([&] { return game.Find("TimeLine") != nullptr; }, 5));
    EXPECT_FALSE(game.Find("FirstLoading"));
    EXPECT_FALSE(game.Find("mainMenu")) << "the intro plays instead";
    EXPECT_FALSE(game.Find("Main Camera"));
    // The flag is already stored while the intro is still on screen, so whether it plays again
    // does not depend on its reaching the end.
    EXPECT_EQ(game.store().GetInt(storedkey::TimeLine), 1);
    // The intro ends by itself; then the menu, its bar, its camera and its music come on.
    ASSERT_TRUE(game.StepUntil([&] { return game.Find("TimeLine") == nullptr; }, 10));
    for (const char* name : {"mainMenu", "upBar", "Main Camera", "player", "audioManager"})
      EXPECT_TRUE(game.Find(name)) << name;
  }
  // The first game has gone out of scope by now, so what this one knows about the intro comes from
  // the folder.
  engine::testing::RuntimeFixture again(
      {.buildList = BuildList(), .scene = "MainMenu", .dataPath = folder.path()});
  ASSERT_TRUE(again.StepUntil([&] { return again.Find("mainMenu") != nullptr; }, 5));
  EXPECT_TRUE(again.Find("upBar"));
  EXPECT_FALSE(again.Find("TimeLine")) << "the intro plays once";
  EXPECT_FALSE(again.Find("FirstLoading"));
  EXPECT_TRUE(again.Find("audioManager")) << "the menu start turns the music on for a returning player";
}

TEST(MenuEntrance, TheIntroIsSkippedByATapOrAKey) {
  // An empty seed in place of Returning, since a stored TimeLine of 1 would keep the intro from
  // showing at all.
  MenuGame game([](engine::SettingsStore&) {});
  ASSERT_TRUE(game.StepUntil([&] { return game.Shown("TimeLine"); }, 5));
  // No step follows the key press, so the hand-over to the menu has to be complete when PressKey
  // returns.
  game.PressKey(engine::Key::Space);
  EXPECT_FALSE(game.Shown("TimeLine"));
  EXPECT_TRUE(game.Shown("mainMenu"));
  EXPECT_TRUE(game.Shown("Main Camera"));
}

// A stored 1 means on and a click turns it to 0, which also pauses the listener; 0 goes back to 1.
// With 5 the click changes nothing: the value stays 5, the text stays "Sound On" and the listener
// keeps running.
TEST(MenuToggles, SoundFlipsOnlyAStoredOnOrOff) {
  struct Case {
    int stored;
    int after;
    const char* text;
    bool paused;
  };
  // A stored value other than 0 or 1 is left alone, and so is the text the menu start found.
  for (const Case c : {Case{1, 0, "Sound OFF", true}, Case{0, 1, "Sound On", false},
                       Case{5, 5, "Sound On", false}, Case{-1, -1, "Sound On", false}}) {
    SCOPED_TRACE(c.stored);
    MenuGame game([&](engine::SettingsStore& s) {
      // Called before the extra key, because this seed takes the place of the default one and the
      // intro would otherwise come first.
      Returning(s);
      s.SetInt(storedkey::setting, c.stored);
    });
    game.ToTheMenu();
    ASSERT_TRUE(game.Click("SoundToggle"));
    EXPECT_EQ(game.store().GetInt(storedkey::setting), c.after);
    EXPECT_EQ(MenuGame::TextOf(game.menu().soundText), c.text);
    EXPECT_EQ(engine::AudioListener::paused(), c.paused);
  }
}

// Unlike sound, quality accepts values outside 0 and 1. A stored 5 counts as high and goes to 0,
// where a plain "1 minus the value" would give -4.
TEST(MenuToggles, QualityFlipsAnyHighToLow) {
  struct Case {
    int stored;
    int after;
  };
  for (const Case c : {Case{1, 0}, Case{0, 1}, Case{5, 0}}) {
    SCOPED_TRACE(c.stored);
    MenuGame game([&](engine::SettingsStore& s) {
      Returning(s);
      s.SetInt(storedkey::Quality, c.stored);
    });
    game.ToTheMenu();
    ASSERT_TRUE(game.Click("QualityToggle"));
    // Read from the file, so the toggle has to save the choice at once and not only when the game
    // closes.
    EXPECT_EQ(InFile(game, std::string(storedkey::Quality)), std::to_string(c.after));
    EXPECT_EQ(MenuGame::TextOf(game.menu().qualityText), c.after ? "High Quality" : "Low Quality");
    // The shadow setting has to follow the click in the same run, without a restart.
    EXPECT_EQ(engine::QualitySettings::shadows,
              c.after ? engine::ShadowQuality::All : engine::ShadowQuality::Disable);
  }
}

TEST(MenuReward, ThePanelOpensUntilADailyPrizeAndEachPressGives400) {
  {
    MenuGame game;
    game.ToTheMenu();
    ASSERT_TRUE(game.Click("RewardOpen"));
    ASSERT_TRUE(game.Shown("rewardPanel"));
    // The presses add up within one visit: 400, 800, then 1200. The panel has to stay open for the
    // second and third click to find the button.
    for (int press = 1; press <= 3; ++press) {
      ASSERT_TRUE(game.Click("GetReward"));
      EXPECT_EQ(InFile(game, "coin"), std::to_string(400 * press)) << "in the file at once";
    }
    EXPECT_TRUE(game.Shown("rewardPanel")) << "the reward closes nothing";
    EXPECT_EQ(MenuGame::TextOf(game.menu().coinText), "1200");
    // As no day is stored, taking the reward does not stop the panel from opening again; only a
    // recorded day does, as the second half shows.
    EXPECT_FALSE(game.store().HasKey(storedkey::day)) << "nor records the day";
    game.PressKey(engine::Key::Escape);
    EXPECT_FALSE(game.Shown("rewardPanel")) << "back closes the panel";
    EXPECT_TRUE(game.Shown("mainMenu"));
  }
  MenuGame claimed([](engine::SettingsStore& s) {
    Returning(s);
    // The stored day is the only difference from the first half's seed, so it alone accounts for
    // the panel staying shut.
    s.SetString(storedkey::day, "Monday");
  });
  claimed.ToTheMenu();
  ASSERT_TRUE(claimed.Click("RewardOpen"));
  EXPECT_FALSE(claimed.Shown("rewardPanel")) << "the claimed day matches the day the check reads";
}

TEST(MenuButtons, RateOpensTheStorePageAndEveryButtonClicks) {
  MenuGame game;
  game.ToTheMenu();
  ASSERT_TRUE(game.Click("RateUs"));
  // The address is read back from the engine's record of the last one opened.
  EXPECT_EQ(engine::Application::lastOpenedUrl(),
            "https://play.google.com/store/apps/details?id=com.switchyard.game");
  // Looks for one click among all sounds played so far, since the menu may have played others
  // before it.
  EXPECT_TRUE(std::any_of(game.sounds().begin(), game.sounds().end(),
                          [](const engine::PlayedSound& s) { return s.clip == "Uiclick"; }));
}

// Walks the question through its states in one game: Exit opens it, Escape closes it, Escape on
// the bare menu opens it again, and Enter confirms. Quitting must not be requested before that
// last step.
TEST(MenuButtons, ExitAndBackAskBeforeQuitting) {
  MenuGame game;
  game.ToTheMenu();
  ASSERT_TRUE(game.Click("Exit"));
  EXPECT_TRUE(game.Shown("QuitPanel"));
  EXPECT_FALSE(engine::Application::quitRequested());
  game.PressKey(engine::Key::Escape);
  EXPECT_FALSE(game.Shown("QuitPanel")) << "back again stays";
  game.PressKey(engine::Key::Escape);
  EXPECT_TRUE(game.Shown("QuitPanel")) << "back on the main menu asks";
  // Depends on the panel being open: on the bare menu the same key is Play and would open the mode
  // selection.
  game.PressKey(engine::Key::Return);
  EXPECT_TRUE(engine::Application::quitRequested()) << "Enter takes the question's main answer";
}

TEST(ModePanel, PlayOpensItAndTheEntriesStoreTheMode) {
  struct Case {
    const char* button;
    const char* mode;  // stored afterwards
    bool entersPlay;
  };
  // The first two entries load the play scene. The other two leave the player in the menu,
  // RescueRun with its own mode stored and EscapeRun with Infinite.
  for (const Case c : {Case{"EndlessRun", "Infinite", true}, Case{"CampaignRun", "Distance", true},
                       Case{"RescueRun", "Rescue", false}, Case{"EscapeRun", "Infinite", false}}) {
    SCOPED_TRACE(c.button);
    MenuGame game([](engine::SettingsStore& s) {
      Returning(s);
      // Overrides the Distance that Returning stores, so CampaignRun has to change the value to
      // give Distance and RescueRun to give Rescue.
      s.SetString(storedkey::Mode, "Infinite");
    });
    game.ToTheMenu();
    game.PressKey(engine::Key::Return);  // Play
    ASSERT_TRUE(game.Shown("ModeSelection"));
    // Pressing Play stores this already, before a mode is chosen.
    EXPECT_EQ(game.store().GetInt(storedkey::MainMenu), 1);
    ASSERT_TRUE(game.Click(c.button));
    EXPECT_EQ(game.store().GetString(storedkey::Mode), c.mode);
    EXPECT_EQ(game.scene().name(), c.entersPlay ? "mainlv" : "MainMenu");
    if (!c.entersPlay) {
      EXPECT_TRUE(game.Shown("ModeSelection")) << "the panel stays open";
    }
  }
}

TEST(ModePanel, BackClosesItAndEnterTakesTheEndlessRun) {
  {
    // The block ends this game before the next one is built.
    MenuGame game;
    game.ToTheMenu();
    game.PressKey(engine::Key::Return);
    game.PressKey(engine::Key::Escape);
    EXPECT_FALSE(game.Shown("ModeSelection"));
    // If the same Escape also reached the menu underneath, it would bring up the quit question.
    EXPECT_FALSE(game.Shown("QuitPanel")) << "one back closes one panel";
  }
  MenuGame game;
  game.ToTheMenu();
  game.PressKey(engine::Key::Return);
  // The first Enter opened the panel and this one presses the panel's main entry. Returning stored
  // Distance, so Infinite at the end shows that the endless run was taken.
  game.PressKey(engine::Key::Return);
  EXPECT_EQ(game.scene().name(), "mainlv");
  EXPECT_EQ(game.store().GetString(storedkey::Mode), "Infinite");
}

TEST(MenuCharacters, TheFirstTwoStandTheChosenOneGlowsAndALockedSecondIsMarked) {
  for (const int second : {1, 0}) {
    SCOPED_TRACE(second);
    MenuGame game([&](engine::SettingsStore& s) {
      Returning(s);
      s.SetInt(storedkey::Character(0), 1);
      s.SetInt(storedkey::Character(1), second);
      // Not the first start's nvgirl, so the glow has to come from the stored name and not from a
      // default.
      s.SetString(storedkey::nowcharacter, "nvchinh");
    });
    // One frame is enough: the characters are set up at the scene's start, without waiting for the
    // loading screen to finish.
    game.StepFrames(1);
    EXPECT_TRUE(game.Shown("player/nvchinh"));
    EXPECT_TRUE(game.Shown("player/nvgirl"));
    EXPECT_FALSE(game.Shown("player/nvgau")) << "the third waits for the character panel";
    EXPECT_TRUE(game.Shown("player/nvchinh/chosen"));
    EXPECT_FALSE(game.Shown("player/nvgirl/chosen"));
    // The lock mark depends on the stored value being 1: with second = 1 it is hidden, with 0 it
    // shows.
    EXPECT_EQ(game.Shown("player/nvgirl/Lock"), second != 1);
  }
}

}  // namespace
}  // namespace game
