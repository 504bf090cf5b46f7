// The level director in the play scene: the controller the stored level switches on, the texture
// set it shows, the endless run's scenery cycle, and the level's chaser figure.
#include <gtest/gtest.h>

#include "CampaignGame.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "game/content/ContentMaterials.h"
#include "game/content/EnvironmentTextures.h"
#include "game/modes/EnemyController.h"
#include "game/runner/Playermuving.h"

namespace game {
namespace {

using testing::Campaign;
using testing::CampaignGame;

// Starts the play scene with a stored level and mode, then checks what comes up: a level manager,
// a chaser figure and a texture set. ExpectKind turns one Kind into six visibility checks, and
// ShownSet works the set back from the textures the shared materials hold at that moment. The
// first tests look at the scene as it starts; the later ones move time and press keys to follow
// the endless run's texture cycle and the chaser's run.
enum class Kind { Distance, Rescue, Monster, None };

/// The texture set the three environment materials show, or -1 when they show none of the sets.
int ShownSet() {
  for (int set = 0; set < EnvironmentTextures::kSetCount; ++set) {
    const EnvironmentTextures::Set& textures = EnvironmentTextures::Get(set);
    // All three textures must belong to the same set, so a change that reached only some of the
    // materials does not pass for a full set.
    if (ContentMaterials::Floor()->texture == textures.floor &&
        ContentMaterials::Buildings()->texture == textures.buildings &&
        ContentMaterials::Forest()->texture == textures.forest) {
      return set;
    }
  }
  return -1;
}

// Compares each object with the expected kind, so the objects of the other kinds must be hidden
// too; Kind::None demands that all six are.
void ExpectKind(const CampaignGame& game, Kind kind) {
  EXPECT_EQ(game.Shown("DistanceLevelManager"), kind == Kind::Distance);
  EXPECT_EQ(game.Shown("RescueLevelManager"), kind == Kind::Rescue);
  EXPECT_EQ(game.Shown("MonsterLevelManager"), kind == Kind::Monster);
  EXPECT_EQ(game.Shown("EnemyController/siren"), kind == Kind::Distance);
  EXPECT_EQ(game.Shown("EnemyController/granny"), kind == Kind::Rescue);
  EXPECT_EQ(game.Shown("EnemyController/monster"), kind == Kind::Monster);
}

TEST(LevelDirector, TheStoredLevelPicksTheControllerTheChaserAndTheTextures) {
  struct Case {
    int level;
    Kind kind;
    int set;
  };
  // The kind and the texture set change at different levels. From 8 to 9 the kind stays Monster
  // while the set goes from 0 to 1; from 9 to 10 the kind changes and the set stays.
  const Case cases[] = {
      {0, Kind::Distance, 0},  {3, Kind::Distance, 0}, {4, Kind::Rescue, 0},   {6, Kind::Rescue, 0},
      {7, Kind::Monster, 0},   {8, Kind::Monster, 0},  {9, Kind::Monster, 1},  {10, Kind::Distance, 1},
      {14, Kind::Rescue, 1},   {17, Kind::Monster, 1}, {18, Kind::Monster, 2}, {20, Kind::Distance, 2},
      {23, Kind::Distance, 2}, {24, Kind::Rescue, 3},  {27, Kind::Monster, 3}, {29, Kind::Monster, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    CampaignGame game({.level = c.level});
    ExpectKind(game, c.kind);
    EXPECT_EQ(ShownSet(), c.set);
    const auto* chaser = game.FindComponent<EnemyController>();
    ASSERT_TRUE(chaser && chaser->animator && chaser->animator->avatar);
    // Rescue and Monster share the "granny" avatar, so only the object names in ExpectKind tell
    // those two apart.
    EXPECT_EQ(chaser->animator->avatar->name, c.kind == Kind::Distance ? "siren" : "granny");
  }
}

TEST(LevelDirector, TheStoredModeNeverPicksTheKind) {
  CampaignGame game({.level = 0, .mode = "Rescue"});
  ExpectKind(game, Kind::Distance);
  game.ToTheMap();
}

TEST(LevelDirector, PastTheCampaignNothingIsSwitchedOnOrReskinned) {
  for (const int level : {30, 45, -1}) {
    SCOPED_TRACE(level);
    // Set 2 goes onto the materials through the store callback, so finding it afterwards shows
    // that no other set replaced it. Level -1 covers the range below the campaign.
    CampaignGame game(
        {.level = level, .also = [](engine::SettingsStore&) { ContentMaterials::ApplyEnvironment(2); }});
    ExpectKind(game, Kind::None);
    EXPECT_EQ(ShownSet(), 2) << "the materials keep what they had";
  }
}

TEST(LevelDirector, AnAbsentOrUnknownModeIsTheEndlessRun) {
  // The cast gives the list one element type, const char*, which a bare nullptr beside string
  // literals would not.
  for (const char* mode : {static_cast<const char*>(nullptr), "Infinite", "Chess", ""}) {
    SCOPED_TRACE(mode ? mode : "absent");
    CampaignGame game({.level = 0, .mode = mode});
    EXPECT_FALSE(game.Shown("DistanceLevelManager"));
    EXPECT_EQ(game.director().runningRoutineCount(), 1) << "the scenery cycle runs";
    game.TapToStart();
    EXPECT_FALSE(game.Shown("levelMap"));
    EXPECT_FALSE(game.Shown("showInstructionPanel"));
  }
}

TEST(LevelDirector, TheEndlessRunCyclesTheSetsEveryMinuteFromTheSavedLevelsSet) {
  CampaignGame game({.level = 12, .mode = "Infinite"});
  EXPECT_EQ(ShownSet(), 1) << "the saved campaign level's set first";
  const double start = engine::Time::preciseTime();
  // Entry minute - 1 is the set shown after that minute. The cycle begins at set 0 whatever the
  // saved level's set was: at minute 1 it goes from 1 to 0, at minute 3 from 1 to 2.
  const int expected[] = {0, 1, 2, 3, 0};
  for (int minute = 1; minute <= 5; ++minute) {
    // Measured from the start, so small overshoots do not add up. It stops 0.1 s before the
    // change, and the 0.2 s step below carries the run across it.
    game.StepUntil([&] { return engine::Time::preciseTime() - start >= 60.0 * minute - 0.1; }, 61);
    EXPECT_EQ(ShownSet(), minute == 1 ? 1 : expected[minute - 2]) << "just before minute " << minute;
    game.Step(0.2);
    EXPECT_EQ(ShownSet(), expected[minute - 1]) << "minute " << minute;
  }
}

TEST(LevelChaser, ItSetsOffWithTheTapKeepsPaceAndLeaves) {
  CampaignGame game({.level = 0});
  const auto* chaser = game.FindComponent<EnemyController>();
  ASSERT_TRUE(chaser);
  const engine::Handle<engine::GameObject> figure(&chaser->gameObject());
  const float z = figure->transform().position().z;
  game.ToTheMap();
  game.PressKey(engine::Key::Return);  // the map's Play
  // The first Return only closes the map, so the chaser must still be waiting here.
  EXPECT_FALSE(chaser->run);
  game.PressKey(engine::Key::Return);  // the tap-to-start
  EXPECT_TRUE(chaser->animator->GetBool("play"));
  game.Step(0.15);
  EXPECT_TRUE(chaser->run);
  const float pace = Playermuving::speedmuving;
  game.Step(1);
  // The tolerance grows with the pace: at 10 units a second it is 2.5, which leaves room for the
  // 0.15 s already run before the measured second.
  EXPECT_NEAR(figure->transform().position().z - z, pace, 0.2f * pace + 0.5f) << "it keeps the runner's pace";
  // Five seconds of the game's time, which runs slower once the first run's pace is set.
  EXPECT_TRUE(game.StepUntil([&] { return !figure->activeSelf(); }, 6)) << "gone after its run";
}

}  // namespace
}  // namespace game
