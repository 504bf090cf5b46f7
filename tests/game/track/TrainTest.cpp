// Trains and the other obstacles that act on their own as the runner comes near: their activity
// windows, and how each is back in its first state when its group is placed again.
#include <gtest/gtest.h>

#include <string>

#include "YardScene.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/runner/Playermuving.h"
#include "game/track/Door.h"
#include "game/track/DoorEnv.h"
#include "game/track/MovingDoubleCoin.h"
#include "game/track/MovingObjects.h"
#include "game/track/Shipmuving.h"
#include "game/track/WaterFountain.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vec3;
using testing::YardScene;

// The length of one frame in seconds. Distances below are written as frames times speed times
// kFrame, so six frames are a tenth of a second of driving.
constexpr float kFrame = 1.0f / 60.0f;
constexpr Vec3 kAnchor{2.5f, 1.4f, 200};

// The train is an anchor that stays put, with a child "tauchetdi" that does the driving. The child
// starts at the anchor's own position, so "in place" means that the two positions are equal.
void MakeTrain(engine::Scene& scene) {
  GameObject& train = scene.CreateObject("train");
  train.transform().SetPosition(kAnchor);
  scene.CreateObject("tauchetdi", &train.transform());
  train.AddComponent<Shipmuving>();
}

engine::Transform& MovingPart(const YardScene& yard) {
  return *yard.Get("train").transform().Find("tauchetdi");
}

TEST(Shipmuving, DrivesTowardsTheRunnerOnlyInItsWindowAndAboveSpeed10) {
  struct Case {
    float runner;  // z relative to the train
    float speed;
    bool playing;
    bool drives;
  };
  // Both limits are open at the near end: exactly 50 before the train it does not drive yet, and
  // at speed 10 exactly it stays still, while 10.5 is enough. The far end of the window lies
  // between 77 and 80 past the train.
  const Case cases[] = {{-51, 16, true, false}, {-50, 16, true, false}, {-49, 16, true, true},
                        {50, 16, true, true},   {77, 16, true, true},   {80, 16, true, false},
                        {0, 10, true, false},   {0, 10.5f, true, true}, {0, 16, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.runner) + " at " + std::to_string(c.speed));
    YardScene yard(MakeTrain);
    yard.PutRunner(kAnchor.z + c.runner);
    // Speed and play state are static, so each case sets both once its yard is built and before
    // any frame runs.
    Playermuving::speedmuving = c.speed;
    Playermuving::isplay = c.playing;
    yard.game.StepFrames(6);
    // Positive when the part has moved towards lower z, which is where the runner comes from.
    const float driven = kAnchor.z - MovingPart(yard).position().z;
    EXPECT_NEAR(driven, c.drives ? 6 * Shipmuving::kSpeed * kFrame : 0, 1e-3f);
  }
}

TEST(Shipmuving, ComesBackInPlaceOnlyWhenPassedBy78To80AndAtMost45Away) {
  struct Case {
    float runner;
    float away;
    bool back;
  };
  // The first two rows meet both conditions. The others break one each: a part 46 away is out of
  // reach, and the runner at 77 or 80.5 is outside the stretch in which the part is put back.
  const Case cases[] = {
      {79, 30, true}, {79, 44.5f, true}, {79, 46, false}, {77, 30, false}, {80.5f, 30, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.runner) + " with the part " + std::to_string(c.away) + " away");
    YardScene yard(MakeTrain);
    yard.game.StepFrames(1);
    // Sets the part down the track by hand instead of letting it drive there, so that the distance
    // and the runner's place can be chosen separately.
    MovingPart(yard).SetPosition(kAnchor - Vec3(0, 0, c.away));
    yard.PutRunner(kAnchor.z + c.runner);
    yard.game.StepFrames(1);
    // Compared exactly after a single frame: the part is put straight onto its anchor, not driven
    // back to it.
    EXPECT_EQ(MovingPart(yard).position() == kAnchor, c.back);
  }
}

TEST(Shipmuving, APassedTrainStartsFromItsAnchorWhenItsGroupIsShownAgainWhateverTheSpeed) {
  // The speeds cover both outcomes. At 16 the part has driven about 81 units and at 22 about 59,
  // too far to be put back; at 30 it is about 43 and at 45 about 29, so it returns while the
  // runner passes.
  for (const float speed : {16.0f, 22.0f, 30.0f, 45.0f}) {
    SCOPED_TRACE(speed);
    YardScene yard(MakeTrain);
    Playermuving::speedmuving = speed;
    // Moves the runner frame by frame instead of in one jump, so that he is seen inside the 2 unit
    // stretch from 78 to 80. Even at speed 45 a frame covers only 0.75 units.
    for (float z = kAnchor.z - 60; z < kAnchor.z + 100; z += speed * kFrame) {
      yard.PutRunner(z);
      yard.game.StepFrames(1);
    }
    GameObject& train = yard.Get("train");
    engine::Transform& part = MovingPart(yard);
    // It drove for the 130 units of its window: 1300 / speed units, put back in place at 78 to 80
    // past it only when that was 45 or less.
    const bool putBack = 10 * 130 / speed <= Shipmuving::kResetReach;
    EXPECT_EQ(part.position() == kAnchor, putBack);
    // The clean-up volume hides the passed train; the generator shows its group again and moves
    // it forward as a whole.
    train.SetActive(false);
    yard.game.StepFrames(1);
    train.SetActive(true);
    train.transform().Translate({0, 0, 480}, engine::Space::World);
    // The anchor has gone from z 200 to 680, and the part must be with it. No frame runs after the
    // group is shown, so a part left behind by the drive has to be back in place by the time
    // SetActive returns, not at a later update.
    EXPECT_EQ(part.position(), train.transform().position());
  }
}

void MakeDoor(engine::Scene& scene) {
  GameObject& door = scene.CreateObject("door");
  door.transform().SetPosition({0, 0, 100});
  scene.CreateObject("left", &door.transform());
  scene.CreateObject("right", &door.transform());
  auto& sound = door.AddComponent<engine::AudioSource>();
  sound.clip = testing::TestClip("door");
  // Otherwise the source could sound when the door is created, and the count of openings would be
  // wrong.
  sound.playOnAwake = false;
  auto& animator = door.AddComponent<engine::Animator>();
  auto& d = door.AddComponent<Door>();
  d.doorAnimator = &animator;
  d.doorLeft = door.transform().Find("left");
  d.doorRight = door.transform().Find("right");
}

// The door stands at z 100, so the runner at 79 is 21 before it and at 81 only 19. Opening sets
// isOpen, starts the animator and plays the sound once; after that the door does not react again
// until it has been disabled and enabled.
TEST(Door, OpensOnceFor20UnitsBeforeItAndOnceAgainAfterEveryEnable) {
  YardScene yard(MakeDoor);
  GameObject& door = yard.Get("door");
  auto& d = *door.GetComponent<Door>();
  auto& animator = *door.GetComponent<engine::Animator>();
  // Closed means all of it together: the flag, a stopped animator and both wings at their closed
  // places. An animator left running could move the wings away again.
  const auto closed = [&] {
    return !d.isOpen && !animator.enabled() && d.doorLeft->localPosition() == Door::kLeftClosed &&
           d.doorRight->localPosition() == Door::kRightClosed;
  };
  yard.PutRunner(79);
  yard.game.StepFrames(3);
  EXPECT_TRUE(closed()) << "21 before the door";
  yard.PutRunner(81);
  yard.game.StepFrames(3);
  EXPECT_TRUE(d.isOpen);
  EXPECT_TRUE(animator.enabled());
  yard.PutRunner(150);
  yard.game.StepFrames(3);
  EXPECT_EQ(yard.Heard("door"), 1) << "once per enable";

  d.doorLeft->SetLocalPosition({-3, 0, 0});  // where the animation left it
  // No frame runs between these calls and their checks, so the door must close within SetActive
  // itself.
  door.SetActive(false);
  EXPECT_TRUE(closed()) << "closed on disable";
  door.SetActive(true);
  EXPECT_TRUE(closed()) << "closed on enable";
  yard.PutRunner(85);
  yard.game.StepFrames(3);
  EXPECT_TRUE(d.isOpen);
  EXPECT_EQ(yard.Heard("door"), 2);
}

TEST(DoorEnv, NotesTheRunnerAtTheDoorAndIsGoneOnceDisabled) {
  YardScene yard([](engine::Scene& scene) {
    GameObject& door = scene.CreateObject("door");
    door.transform().SetPosition({0, 0, 100});
    // The right side of the assignment is evaluated first, so the Animator is already on the door
    // when DoorEnv is added.
    door.AddComponent<DoorEnv>().doorAnimator = &door.AddComponent<engine::Animator>();
  });
  auto& d = *yard.Get("door").GetComponent<DoorEnv>();
  // The runner is 2.5 before the door here and 1.5 before it below; isChange turns true somewhere
  // between the two, later than isOpen.
  yard.PutRunner(97.5f);
  yard.game.StepFrames(2);
  EXPECT_TRUE(d.isOpen);
  EXPECT_FALSE(d.isChange);
  yard.PutRunner(98.5f);
  yard.game.StepFrames(2);
  EXPECT_TRUE(d.isChange);
  // Disabling only the component takes the whole door away a frame later, so `d` must not be used
  // beyond this point.
  d.SetEnabled(false);
  yard.game.StepFrames(1);
  EXPECT_EQ(yard.game.Find("door"), nullptr);
}

TEST(MovingObjects, SlidesInItsWindowPlaysItsClipOnceAndAMissileGoesWhenTheRunStops) {
  struct Case {
    bool missile;
    bool playing;
    float runner;
    bool slides;
    bool shown;
  };
  // The slider stands at 100, so the runner at 60 is 40 before it and inside the window, and at 49
  // he is 51 before it and outside. With no run played nothing slides, but only the missile is
  // hidden as well.
  const Case cases[] = {{false, true, 60, true, true},
                        {false, true, 49, false, true},
                        {true, true, 60, true, true},
                        {true, false, 60, false, false},
                        {false, false, 60, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.missile) + " " + std::to_string(c.playing) + " " +
                 std::to_string(c.runner));
    YardScene yard([&](engine::Scene& scene) {
      GameObject& slider = scene.CreateObject("slider");
      slider.transform().SetPosition({0, 0.5f, 100});
      slider.AddComponent<engine::AudioSource>().playOnAwake = false;
      auto& m = slider.AddComponent<MovingObjects>();
      m.speed = 12;
      m.isMissile = c.missile;
      m.clip = testing::TestClip("whoosh");
    });
    GameObject& slider = yard.Get("slider");
    yard.PutRunner(c.runner);
    Playermuving::isplay = c.playing;
    yard.game.StepFrames(6);
    // Six frames at speed 12 are 1.2 units, so a sliding object ends at 98.8.
    EXPECT_NEAR(slider.transform().position().z, c.slides ? 100 - 6 * 12 * kFrame : 100, 1e-3f);
    EXPECT_EQ(slider.activeSelf(), c.shown);
    // The object slides in all six frames, yet the clip may be heard only once.
    EXPECT_EQ(yard.Heard("whoosh"), c.slides ? 1 : 0);
  }
}

// The gate is known by its tag "DoorOpen". At 79 it stands 21 before the slider, which stays; at
// 81 it stands 19 before it, and the slider hides.
TEST(MovingObjects, HidesWhenTheFinishGateStandsLessThan20BeforeIt) {
  for (const float gate : {79.0f, 81.0f}) {
    SCOPED_TRACE(gate);
    YardScene yard([&](engine::Scene& scene) {
      GameObject& slider = scene.CreateObject("slider");
      slider.transform().SetPosition({0, 0.5f, 100});
      slider.AddComponent<MovingObjects>();
      GameObject& finish = scene.CreateObject("finish");
      finish.tag = "DoorOpen";
      // The gate starts 100 units away, too far to matter, and is moved to its tested place only
      // after the first frames.
      finish.transform().SetPosition({0, 0, 0});
    });
    yard.game.StepFrames(2);
    yard.game.Find("finish")->transform().SetPosition({0, 0, gate});
    GameObject& slider = yard.Get("slider");
    // Longer than the one second between two looks for the gate, so at least one look falls after
    // the move.
    yard.game.Step(1.2);
    EXPECT_EQ(slider.activeSelf(), gate < 80) << "looked for once a second";
  }
}

// Two distances are at work: from 50 the rock rolls, and from 40 it wakes, which turns on the
// animator and the dust and plays the sound. Dust and animator start switched off, so finding them
// on shows the waking.
TEST(MovingDoubleCoin, RollsFrom50BeforeItAndWakesOnceFrom40) {
  YardScene yard([](engine::Scene& scene) {
    GameObject& rock = scene.CreateObject("rock");
    rock.transform().SetPosition({0, 0.5f, 100});
    GameObject& dust = scene.CreateObject("dust", &rock.transform());
    dust.SetActive(false);
    auto& sound = rock.AddComponent<engine::AudioSource>();
    sound.clip = testing::TestClip("rumble");
    sound.playOnAwake = false;
    auto& animator = rock.AddComponent<engine::Animator>();
    animator.SetEnabled(false);
    auto& m = rock.AddComponent<MovingDoubleCoin>();
    m.animator = &animator;
    m.Particles = &dust;
  });
  GameObject& rock = yard.Get("rock");
  auto& animator = *rock.GetComponent<engine::Animator>();
  yard.PutRunner(55);  // 45 before it: rolling, not yet awake
  yard.game.StepFrames(6);
  EXPECT_NEAR(rock.transform().position().z, 100 - 6 * MovingDoubleCoin::kSpeed * kFrame, 1e-3f);
  EXPECT_FALSE(animator.enabled());
  // At most 38 before the rock, which has already rolled a little towards the runner.
  yard.PutRunner(62);
  yard.game.StepFrames(6);
  EXPECT_TRUE(animator.enabled());
  EXPECT_TRUE(rock.transform().Find("dust")->gameObject().activeSelf());
  EXPECT_EQ(yard.Heard("rumble"), 1);
  int moves = 0;
  for (const std::string& line : yard.game.log())
    moves += line == "Move" ? 1 : 0;
  // The rock is awake for several frames, but the sound and the log line belong to the moment of
  // waking and come once.
  EXPECT_EQ(moves, 1);
  rock.SetActive(false);
  EXPECT_FALSE(animator.enabled()) << "stopped when disabled, to wake again at the next placement";
}

TEST(WaterFountain, SpraysFrom15BeforeItAboveSpeed10AndItsWaterComesBackWhenShownAgain) {
  struct Case {
    float runner;
    float speed;
    bool sprays;
  };
  // The fountain stands at 100. It sprays when the runner is 14 before it but not at 16, still at
  // 79 past it but no longer at 81, and not at speed 10.
  const Case cases[] = {{84, 16, false}, {86, 16, true}, {86, 10, false}, {179, 16, true}, {181, 16, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.runner) + " at " + std::to_string(c.speed));
    YardScene yard([](engine::Scene& scene) {
      GameObject& fountain = scene.CreateObject("fountain");
      fountain.transform().SetPosition({0, 0, 100});
      GameObject& water = scene.CreateObject("water", &fountain.transform());
      water.transform().SetLocalPosition({0, 1, 0});
      auto& animator = fountain.AddComponent<engine::Animator>();
      animator.SetEnabled(false);
      auto& f = fountain.AddComponent<WaterFountain>();
      f.animator = &animator;
      f.Water = &water;
    });
    GameObject& fountain = yard.Get("fountain");
    yard.PutRunner(c.runner);
    Playermuving::speedmuving = c.speed;
    yard.game.StepFrames(2);
    EXPECT_EQ(fountain.GetComponent<engine::Animator>()->enabled(), c.sprays);
    engine::Transform& water = *fountain.transform().Find("water");
    // Stands for water that the animation has lifted from its starting height of 1.
    water.SetLocalPosition({0, 4, 0});
    fountain.SetActive(false);
    EXPECT_FALSE(fountain.GetComponent<engine::Animator>()->enabled());
    fountain.SetActive(true);
    // Checked for every case, so the water returns to its first place even if the fountain never
    // sprayed, and without a frame in between.
    EXPECT_EQ(water.localPosition(), Vec3(0, 1, 0));
  }
}

}  // namespace
}  // namespace game
