// The autopilot playing the play scene through the input queue: how far it gets, what it does when
// nothing gets it past, and what it presses once a run is lost.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "fixtures/RuntimeFixture.h"
#include "game/autopilot/Autopilot.h"
#include "game/runner/Playermuving.h"
#include "game/runner/RunLog.h"
#include "game/scenes/BuildList.h"
#include "game/scenes/UiBuilders.h"
#include "game/track/Manageritem.h"
#include "game/track/YardGeometry.h"
#include "game/ui/StoredKeys.h"

namespace game::autopilot {
namespace {

/// The play scene, as a fresh install starts it, with the autopilot at the controls.
class PilotedGame {
 public:
  explicit PilotedGame(AutopilotSettings settings = {},
                       std::function<void(engine::SettingsStore&)> store = {}, std::uint64_t seed = 1)
      : game_({.buildList = BuildList(), .scene = "mainlv", .seed = seed, .seedStore = std::move(store)}),
        pilot_(std::move(settings)) {}

  /// Frames with the autopilot before each, until `done` holds or `seconds` have passed.
  bool PlayUntil(const std::function<bool()>& done, double seconds) {
    const int frames = static_cast<int>(seconds / game_.frameSeconds());
    for (int i = 0; i < frames; ++i) {
      pilot_.BeforeFrame(game_.frameSeconds());
      game_.StepFrames(1);
      if (done()) return true;
    }
    return false;
  }
  void Play(double seconds) {
    PlayUntil([] { return false; }, seconds);
  }

  engine::testing::RuntimeFixture& game() { return game_; }
  Autopilot& pilot() { return pilot_; }
  static float RunnerZ() { return Playermuving::player->transform().position().z; }
  /// The opening is over and the pace has ramped up: swipes count.
  bool PlayUntilRunning() {
    return PlayUntil([] { return Playermuving::isplay && Playermuving::speedmuving >= 16 && RunnerZ() > 5; },
                     10);
  }

  /// A deadly wall across the yard, taller than any jump, `ahead` units before the runner.
  engine::GameObject& WallAhead(float ahead) {
    engine::GameObject& wall = game_.scene().CreateObject("wall");
    wall.tag = "die";
    wall.transform().SetPosition({0, 2, RunnerZ() + ahead});
    wall.AddComponent<engine::BoxCollider>().SetSize({9, 6, 0.4f});
    return wall;
  }

  /// A button named `name`, `y` units above the middle of the screen; its clicks go into `clicks`.
  void Button(const char* name, float y, std::vector<std::string>& clicks, std::function<void()> then = {}) {
    engine::Canvas& canvas = ui::PortraitCanvas(game_.scene(), "lost");
    engine::RectTransform& node =
        ui::UiNode(game_.scene(), name, canvas.transform(), {0.5f, 0.5f}, {0, y}, {300, 90});
    ui::Picture(node, {1, 1, 1, 1});
    node.gameObject().AddComponent<engine::Button>().onClick.AddListener([&clicks, name, then] {
      clicks.emplace_back(name);
      if (then) then();
    });
  }

 private:
  engine::testing::RuntimeFixture game_;
  Autopilot pilot_;
};

TEST(Autopilot, PassesTwoThousandUnitsBeforeItsFirstDeath) {
  // The figure a change to the yard or to the input must not break: the first run of a fresh install
  // on seed 1, the way `switchyard --headless --autopilot --scene mainlv` plays it.
  PilotedGame play;
  constexpr float kDistance = 2000;
  const bool reached =
      play.PlayUntil([] { return !RunLog::deaths().empty() || PilotedGame::RunnerZ() >= kDistance; }, 400);
  ASSERT_TRUE(reached) << "the run did not get going: z " << PilotedGame::RunnerZ();
  ASSERT_TRUE(RunLog::deaths().empty())
      << "died at z " << RunLog::deaths().front().z << " on \"" << RunLog::deaths().front().cause << "\"";
  EXPECT_GT(play.pilot().swipes(), 50) << "2000 units of yard take swipes";
  EXPECT_GE(play.pilot().decisions(), play.pilot().swipes());
}

TEST(Autopilot, RidesAStoredBoardWhenNoWayIsLeft) {
  PilotedGame play({}, [](engine::SettingsStore& s) { s.SetInt(std::string(storedkey::van), 1); });
  ASSERT_TRUE(play.PlayUntilRunning());
  play.WallAhead(30);
  bool rode = false;
  play.PlayUntil([&] { return (rode = rode || Manageritem::van) && false; }, 2.5);
  EXPECT_TRUE(rode) << "a stored board is mounted before the wall";
  EXPECT_TRUE(RunLog::deaths().empty()) << "the board takes the crash";

  // The crash stops the run for a moment; the run goes on by itself, and the autopilot presses no
  // start while it stands still (that would begin the opening again, at walking pace).
  play.Play(3);
  EXPECT_TRUE(Playermuving::isplay);
  EXPECT_GT(Playermuving::speedmuving, 10);
  const std::vector<std::string> log = play.game().log();
  EXPECT_EQ(std::count_if(
                log.begin(), log.end(),
                [](const std::string& line) { return line.find("autopilot: pressed") != std::string::npos; }),
            1)
      << "only the start";
}

TEST(Autopilot, AnswersTheScreensAfterADeathAndPlaysOn) {
  // What it presses from a death to the next run, on the game's own screens. A fresh install's first
  // run is always a new best.
  struct Case {
    const char* name;
    bool continues;
    int keys;
    bool box;
    std::vector<std::string> pressed;
  };
  const Case cases[] = {
      {"continues with keys", true, 5, false, {"ontheseleckey"}},
      {"continues without keys",
       true,
       0,
       false,
       {"ontheseleckey", "Hidenotinnapkey", "ClickWatchAdsForSaveMe", "SaveMeCancel", "tabtabcontinued",
        "playAgain"}},
      {"declines", false, 5, false, {"SaveMeCancel", "tabtabcontinued", "playAgain"}},
      {"declines with a mystery box won",
       false,
       0,
       true,
       {"SaveMeCancel", "box", "showtexbox", "tabtabcontinued", "playAgain"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PilotedGame play({.continues = c.continues},
                     [&c](engine::SettingsStore& s) { s.SetInt(std::string(storedkey::key), c.keys); });
    ASSERT_TRUE(play.PlayUntilRunning());
    engine::GameObject& wall = play.WallAhead(20);
    ASSERT_TRUE(play.PlayUntil([] { return !RunLog::deaths().empty(); }, 3)) << "nothing passes the wall";
    wall.SetActive(false);
    // The box the runner would have picked up on the way.
    if (c.box) Manageritem::box = true;
    const auto pressed = [&play] {
      std::vector<std::string> names;
      for (const std::string& line : play.game().log()) {
        const std::size_t at = line.find("autopilot: pressed \"");
        if (at == std::string::npos) continue;
        const std::size_t from = at + std::string_view("autopilot: pressed \"").size();
        std::string name = line.substr(from, line.find('"', from) - from);
        // A button pressed again while its panel waits counts once.
        if (name != "tabToStart" && (names.empty() || names.back() != name)) names.push_back(std::move(name));
      }
      return names;
    };
    const std::string last = "autopilot: pressed \"" + c.pressed.back() + "\"";
    const bool playing =
        play.PlayUntil([&] { return Playermuving::isplay && play.game().LogContains(last); }, 20);
    EXPECT_EQ(pressed(), c.pressed);
    ASSERT_TRUE(playing) << "the run goes on";
    EXPECT_EQ(RunLog::continues(), c.pressed.size() == 1 ? 1 : 0);
    play.Play(8);
    EXPECT_TRUE(Playermuving::isplay);
    EXPECT_GT(Playermuving::speedmuving, 10);
  }
}

}  // namespace
}  // namespace game::autopilot
