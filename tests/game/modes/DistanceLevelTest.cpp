// A distance level from its goal to its finish: the target test and the gate, what the gate clears,
// the finish with its banner and the stored progress, the flying chasers and their lightning.
#include <gtest/gtest.h>

#include <algorithm>

#include "CampaignGame.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/SphereCollider.h"
#include "engine/store/StoreFolder.h"
#include "engine/ui/Text.h"
#include "game/modes/FlyingMonster.h"
#include "game/modes/MapManagment.h"
#include "game/runner/Playermuving.h"
#include "game/scenes/mainlv/LevelActors.h"
#include "game/track/YardGeometry.h"
#include "game/ui/UImanager.h"

namespace game {
namespace {

using engine::testing::StoreFolder;
using testing::CampaignGame;

// Reads the saved level from the database file, not from the store in memory. A missing row gives
// -100, which cannot be mistaken for level 0 or a neighbouring one.
int StoredLevel(const CampaignGame& game) {
  const auto rows = StoreFolder::Query(game.dataPath() / "settings.db", "SELECT v FROM kv WHERE k = 'Level'");
  return rows.empty() ? -100 : std::stoi(rows.front());
}

// Counts root objects that are active in the hierarchy. Children of that name and hidden objects
// are left out, and each match adds 1.
int Count(CampaignGame& game, std::string_view name) {
  int count = 0;
  for (engine::GameObject* root : game.scene().roots())
    count += root->name == name && root->activeInHierarchy();
  return count;
}

float RunnerZ() {
  return Playermuving::player->transform().position().z;
}

TEST(DistanceLevel, TheGoalShowsOverTheTapToStartUntilTheRunBegins) {
  CampaignGame game({.level = 1});
  // No target is passed, so this is the scene's own distance for the second level; levels count
  // from 0.
  EXPECT_EQ(game.distance().instructionText->text, "Reach 1600 Meters");
  game.ToTheMap();
  EXPECT_FALSE(game.Shown("showInstructionPanel"));
  game.PressKey(engine::Key::Return);  // the map's Play
  EXPECT_TRUE(game.Shown("showInstructionPanel"));
  EXPECT_TRUE(game.Shown("tabToStart"));
  // The same key now answers the tap-to-start, which begins the run and takes the goal away.
  game.PressKey(engine::Key::Return);
  EXPECT_FALSE(game.Shown("showInstructionPanel"));
}

// With a target of 0 the goal is met before the runner has moved, so the gate has to appear
// without a run.
TEST(DistanceLevel, ATargetAlreadyReachedPlacesTheGateOnTheFirstFrameOnce) {
  CampaignGame game({.level = 0, .target = 0});
  game.StepFrames(1);
  ASSERT_EQ(Count(game, "endDoor"), 1);
  const engine::GameObject* gate = game.Find("endDoor");
  const engine::Prefab& door = game.distance().endDoor;
  // Only z comes from the runner; x and y stay as the prefab has them.
  EXPECT_NEAR(gate->transform().position().z, RunnerZ() + DistanceLevelManager::kGateAhead, 1e-3f);
  EXPECT_FLOAT_EQ(gate->transform().position().x, door.position.x);
  EXPECT_FLOAT_EQ(gate->transform().position().y, door.position.y);
  // The target stays reached during these 2 s, so a test without a latch would place another gate
  // on each frame.
  game.Step(2);
  EXPECT_EQ(Count(game, "endDoor"), 1);
}

TEST(DistanceLevel, TheGateClearsTheObstaclesAtItButNotTheRunnersThingsAndWaitsForTheRunner) {
  CampaignGame game({.level = 0, .target = 0});
  game.StepFrames(1);
  // The gate's own position. Everything below is put within 3 metres of it, so what survives is
  // spared for what it is and not for being far away.
  const float z = RunnerZ() + DistanceLevelManager::kGateAhead;
  engine::GameObject& crate =
      engine::Instantiate(mainlv::DroppedCrate(), {0, 2, z + 2}, engine::Quat(1, 0, 0, 0));
  engine::GameObject& coin = game.scene().CreateObject("coin");
  // Stands in the clearing range like the crate, but as a tagged trigger it has to stay.
  coin.tag = "coin";
  coin.transform().SetPosition({0, 1, z + 1});
  coin.AddComponent<engine::SphereCollider>().SetTrigger(true);
  engine::GameObject* chaser = game.Find("emty");
  engine::GameObject* volumes = Playermuving::player->checkdie.get();
  ASSERT_TRUE(chaser && volumes);
  chaser->transform().SetPosition({0, 0.5f, z + 3});
  volumes->transform().SetPosition({0, 0.8f, z});
  game.Step(0.2);
  EXPECT_FALSE(crate.activeSelf()) << "an obstacle in the runner's way goes";
  EXPECT_TRUE(coin.activeSelf());
  EXPECT_TRUE(chaser->activeSelf());
  EXPECT_TRUE(volumes->activeSelf());
  EXPECT_TRUE(game.Shown("goodCPU")) << "the runner's travelling volumes stay";
  EXPECT_TRUE(game.Find("Player/nvgirl")) << "the runner's model stays";
  EXPECT_TRUE(game.Shown("endDoor")) << "the gate waits for the runner";
  // Placing the gate and clearing the track must not count as winning.
  EXPECT_EQ(StoredLevel(game), 0);

  // The run was never started, so the runner is moved to the gate by hand.
  Playermuving::player->transform().SetPosition({0, 0.8f, z});
  game.Step(0.1);
  EXPECT_FALSE(game.Shown("endDoor")) << "the runner went through";
  game.Step(0.6);
  EXPECT_EQ(StoredLevel(game), 1);
}

TEST(DistanceLevel, WinningStoresTheNextLevelBeforeTheBannerAndReplaysIntoIt) {
  CampaignGame game({.level = 0, .target = 120});
  game.StartLevel();
  // The target of 120 lies beyond the opening that StartLevel runs through, so the gate has to
  // come during the run itself.
  ASSERT_FALSE(game.Shown("endDoor"));
  ASSERT_TRUE(game.StepUntil([&] { return game.Shown("endDoor"); }, 20));
  ASSERT_GE(UImanager::distanceValue, 120);
  const float gateZ = game.Find("endDoor")->transform().position().z;
  // A metre of slack, because the runner keeps moving between the placing of the gate and this
  // reading.
  EXPECT_NEAR(gateZ - RunnerZ(), DistanceLevelManager::kGateAhead, 1);
  ASSERT_TRUE(game.StepUntil([&] { return !game.Shown("endDoor"); }, 15)) << "the runner reaches the gate";
  EXPECT_FALSE(game.Shown("emty")) << "the chaser is called off";
  // The order matters here: the level is stored within 0.55 s of the gate, while the banner is
  // still hidden. It is up at 2.6 s and gone again at 4.65 s.
  game.Step(0.55);
  EXPECT_FALSE(Playermuving::isplay) << "the runner stops";
  EXPECT_EQ(StoredLevel(game), 1) << "the progress is in the file before the banner";
  EXPECT_EQ(game.distance().levelCompleteText->text, "You Reached final destination");
  const engine::Animator* model = Playermuving::player->animationPlayer.get();
  ASSERT_TRUE(model);
  EXPECT_EQ(model->runtimeAnimatorController(), mainlv::CelebrationController());
  EXPECT_TRUE(std::any_of(game.sounds().begin(), game.sounds().end(),
                          [](const engine::PlayedSound& s) { return s.clip == "levelcomplete"; }));
  EXPECT_FALSE(game.Shown("distanceLevelCompletePanel"));
  game.Step(2.05);
  EXPECT_TRUE(game.Shown("distanceLevelCompletePanel"));
  game.Step(2.05);
  EXPECT_FALSE(game.Shown("distanceLevelCompletePanel"));
  // The results, the coins banked, the replay: the map again, on the next level.
  const engine::Handle<UImanager> before = UImanager::uimanager;
  // The old handle empties when its scene is destroyed. Without that test, a map belonging to the
  // finished game could pass for the replay's.
  ASSERT_TRUE(game.StepUntil([&] { return !before && game.Shown("levelMap"); }, 20));
  // One of the thirty levels is done: 100 / 30 is 3.3, shown as 3.
  EXPECT_EQ(game.FindComponent<MapManagment>()->percentageText->text, "3%");
}

// Index 29 is the last of thirty, so the next level would be 30 and has to become 0.
TEST(DistanceLevel, TheLastLevelWrapsToTheFirstAndOtherLevelsGetNoChaser) {
  CampaignGame game({.level = 29, .target = 1000000});
  ASSERT_FALSE(game.Shown("DistanceLevelManager"));
  // Only a distance level switches the controller on; here it is switched on by hand.
  game.director().DistanceLevelManager->SetActive(true);
  game.StartLevel();
  // Longer than the 22 s a distance level needs for its first chaser: lightning at 20 s, the
  // chaser 2 s later.
  game.Step(25);
  // Counts cannot be negative, so a sum of 0 means that none of the three kinds came.
  EXPECT_EQ(Count(game, "scaryTeacher") + Count(game, "siron") + Count(game, "monsterMain"), 0);
  // Called directly, since a target of 1000000 keeps the gate from ever coming.
  game.distance().LevelComplete();
  game.Step(0.6);
  EXPECT_EQ(StoredLevel(game), 0);
}

TEST(DistanceLevel, TwoFlyingChasersAtTheFinishOnlyOneGoes) {
  CampaignGame game({.level = 0, .target = 1000000});
  game.StartLevel();
  const engine::Prefab& teacher = game.distance().scaryTeacher;
  engine::Instantiate(teacher, teacher.position, teacher.rotation);
  engine::Instantiate(teacher, teacher.position, teacher.rotation);
  game.StepFrames(1);
  // Makes sure both carry the tag before the finish looks for them.
  ASSERT_EQ(game.scene().FindAllWithTag("MonsterFly").size(), 2u);
  game.distance().LevelComplete();
  game.StepFrames(1);
  EXPECT_EQ(game.scene().FindAllWithTag("MonsterFly").size(), 1u);
  // Well inside a chaser's 15 s of life, so the one left over has not simply run out.
  game.Step(4);
  EXPECT_EQ(game.scene().FindAllWithTag("MonsterFly").size(), 1u) << "the other lives on";
}

TEST(DistanceLevel, LightningAnnouncesAFlyingChaserAfterTwentySecondsOfPlay) {
  CampaignGame game({.level = 0, .target = 1000000});
  // Taken before the map and the tap-to-start, because the 20 s count from the level's start and
  // not from the beginning of the run.
  const double enabled = engine::Time::preciseTime();
  game.StartLevel();
  const auto* level = &game.distance();
  ASSERT_TRUE(game.StepUntil([&] { return level->huwaiLighting->activeSelf(); }, 25));
  EXPECT_NEAR(engine::Time::preciseTime() - enabled, 20, 0.1) << "the first mark at which the run is played";
  bool flickered = false;
  float rolled = 0;
  const float rest = level->transform().eulerAngles().z;
  // The condition is called as the game steps, so it also serves to watch the light and the camera
  // until the chaser appears.
  ASSERT_TRUE(game.StepUntil(
      [&] {
        // Remembers a dark moment once seen, as the light may be on again by the time the wait
        // ends.
        flickered = flickered || !level->dLight->activeSelf();
        // Euler angles wrap at 360, so a small roll to the other side can read as 358. The
        // remainder turns that into -2, and the largest absolute value is kept.
        const float roll = std::remainder(level->cameraTransform->eulerAngles().z - rest, 360.0f);
        rolled = std::max(rolled, std::abs(roll));
        return Count(game, "scaryTeacher") == 1;
      },
      3));
  EXPECT_NEAR(engine::Time::preciseTime() - enabled, 22, 0.1) << "2 s after the lightning began";
  // Gone at once, so that its crates never end the run.
  engine::Destroy(game.Find("scaryTeacher"));
  EXPECT_TRUE(flickered) << "the light flickers";
  EXPECT_GT(rolled, 1.5f) << "the camera rolls";
  // Half a second after the chaser came, since it appeared 2 s into the lightning.
  EXPECT_TRUE(game.StepUntil([&] { return !level->huwaiLighting->activeSelf(); }, 1)) << "2.5 s in all";
  EXPECT_TRUE(level->dLight->activeSelf());
  // The next one 32 s later while the runner plays.
  EXPECT_TRUE(game.StepUntil([&] { return level->huwaiLighting->activeSelf(); }, 31));
  // The first mark at 20 s plus 32 s.
  EXPECT_NEAR(engine::Time::preciseTime() - enabled, 52, 0.1);
}

TEST(FlyingChaser, ItComesOutToThirtyAheadHoversInTheRunnersLaneThrowsAndPullsAway) {
  CampaignGame game({.level = 0, .target = 1000000});
  game.StartLevel();
  const engine::Prefab& teacher = game.distance().scaryTeacher;
  // A handle and not a reference, because the chaser removes itself and the last check asks
  // whether it still exists.
  const engine::Handle<engine::GameObject> flying(
      &engine::Instantiate(teacher, teacher.position, teacher.rotation));
  // Its throws drop nothing here, so that the run goes on.
  flying->GetComponent<FlyingMonster>()->hardle = {};
  // Two frames let it start and take its place ahead of the runner.
  game.StepFrames(2);
  const auto ahead = [&] { return flying->transform().position().z - RunnerZ(); };
  EXPECT_NEAR(ahead(), 10.5f, 1) << "it comes up 10 ahead";
  EXPECT_FLOAT_EQ(flying->transform().position().y, FlyingMonster::kFlyHeight);
  game.Step(2.1);
  EXPECT_NEAR(ahead(), 30, 0.01f);
  // Moves the runner off the middle lane, so the chaser has to shift to keep matching it.
  game.PlaceRunner(2.5f);
  game.Step(4);
  EXPECT_NEAR(flying->transform().position().x, 2.5f, 0.05f) << "it follows the runner's lane";
  EXPECT_TRUE(std::any_of(game.sounds().begin(), game.sounds().end(),
                          [](const engine::PlayedSound& s) { return s.clip == "throw"; }));
  // The steps add up to 12.6 s here, when it is already leaving, and to 15.1 s after the next one,
  // just past its 15 s of life.
  game.Step(6.5);
  EXPECT_GT(ahead(), 35) << "pulling away";
  game.Step(2.5);
  EXPECT_FALSE(flying) << "gone after 15 s";
}

TEST(FlyingChaser, ItsThrownCrateLeavesTheHandAndFallsOntoTheTrack) {
  CampaignGame game({.level = 0, .target = 1000000});
  game.StepFrames(1);
  const engine::Prefab& teacher = game.distance().scaryTeacher;
  FlyingMonster& flying =
      *engine::Instantiate(teacher, teacher.position, teacher.rotation).GetComponent<FlyingMonster>();
  game.StepFrames(2);
  // The crate in the hand has to be shown first; CreateHardle then hides it and puts a loose one
  // in its place.
  flying.HandHardleActive();
  ASSERT_TRUE(flying.handHardle->activeSelf());
  // Read before the throw, to compare with where the loose crate starts.
  const engine::Vec3 hand = flying.handHardle->transform().position();
  flying.CreateHardle();
  EXPECT_FALSE(flying.handHardle->activeSelf());
  const engine::Handle<engine::GameObject> crate(game.Find("hardle"));
  ASSERT_TRUE(crate);
  EXPECT_FLOAT_EQ(crate->transform().position().y, hand.y) << "it leaves the hand where the hand is";
  // One second is enough to land, and the crate has to rest exactly on the ground's top, neither
  // sunk in nor floating.
  game.Step(1);
  EXPECT_FLOAT_EQ(crate->transform().position().y, yard::kGroundTop);
  game.Step(12);
  EXPECT_FALSE(crate) << "cleared long after the runner has passed";
}

}  // namespace
}  // namespace game
