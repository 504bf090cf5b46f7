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
  void WallAhead(float ahead) {
    engine::GameObject& wall = game_.scene().CreateObject("wall");
    wall.tag = "die";
    wall.transform().SetPosition({0, 2, RunnerZ() + ahead});
    wall.AddComponent<engine::BoxCollider>().SetSize({9, 6, 0.4f});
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
  // on seed 1, the way `switchyard --headless --autopilot` plays it.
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

TEST(Autopilot, PressesTheLostScreensButton) {
  struct Case {
    bool continues;
    const char* pressed;
  };
  for (const Case c : {Case{true, "ontheseleckey"}, Case{false, "SaveMeCancel"}}) {
    PilotedGame play({.continues = c.continues});
    ASSERT_TRUE(play.PlayUntilRunning());
    play.WallAhead(20);
    ASSERT_TRUE(play.PlayUntil([] { return !RunLog::deaths().empty(); }, 3)) << "nothing passes the wall";
    // The lost screen, as it will offer both.
    std::vector<std::string> clicks;
    play.Button("ontheseleckey", 150, clicks);
    play.Button("ClickWatchAdsForSaveMe", 0, clicks);
    play.Button("SaveMeCancel", -150, clicks);
    play.Play(2);
    ASSERT_EQ(clicks.size(), 1U) << (c.continues ? "continues" : "declines");
    EXPECT_EQ(clicks.front(), c.pressed);
  }
}

TEST(Autopilot, SaysSoWhenNoLostScreenExists) {
  struct Case {
    bool continues;
    const char* said;
  };
  for (const Case c : {Case{true, "no continue screen exists"}, Case{false, "no lost screen exists"}}) {
    PilotedGame play({.continues = c.continues});
    ASSERT_TRUE(play.PlayUntilRunning());
    play.WallAhead(20);
    play.Play(4);
    ASSERT_EQ(RunLog::deaths().size(), 1U);
    EXPECT_TRUE(play.game().LogContains(c.said)) << c.said;
    EXPECT_FALSE(Playermuving::isplay) << "nothing else brings the run back";
  }
}

}  // namespace
}  // namespace game::autopilot
