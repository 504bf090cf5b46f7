// Swipe recognition: the direction table, the length threshold, the swipe band, one swipe per
// touch, the gate, and the keys that stand in for swipes.
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "fixtures/GameFixture.h"
#include "game/runner/Playermuving.h"
#include "game/runner/SwipeControls.h"

namespace game {
namespace {

using engine::Vec2;
using testing::GameFixture;
using testing::kOnLane;
using Direction = SwipeControls::SwipeDirection;

float X(const Playermuving& runner) {
  return runner.transform().position().x;
}

// Checks the recognition by itself: the start and end points are written straight into the fields
// and no touch is simulated. The larger of the two distances picks the axis and its sign the
// direction; equal distances give Null.
TEST(SwipeControls, DirectionOfASwipe) {
  struct Case {
    int screenWidth;
    float dx, dy;
    Direction expected;
  };
  const Case cases[] = {
      // Either side of each diagonal; exactly on one is nothing.
      {540, 100, 99, Direction::Right},
      {540, 99, 100, Direction::Jump},
      {540, -100, 99, Direction::Left},
      {540, -99, 100, Direction::Jump},
      {540, 100, -99, Direction::Right},
      {540, 99, -100, Direction::Duck},
      {540, -100, -99, Direction::Left},
      {540, -99, -100, Direction::Duck},
      {540, 100, 100, Direction::Null},
      {540, -100, -100, Direction::Null},
      {540, 100, -100, Direction::Null},
      {540, -100, 100, Direction::Null},
      {540, 0, 100, Direction::Jump},
      {540, 0, -100, Direction::Duck},
      {540, 100, 0, Direction::Right},
      {540, -100, 0, Direction::Left},
      // Longer than width / 15 (integer division): 540 -> 36, 1280 -> 85.
      {540, 36, 0, Direction::Null},
      {540, 37, 0, Direction::Right},
      {540, 0, -36, Direction::Null},
      {540, 0, -37, Direction::Duck},
      {1280, 85, 0, Direction::Null},
      {1280, 86, 0, Direction::Right},
  };
  GameFixture game(testing::kEmptyYard);
  auto* swipe = game.FindComponent<SwipeControls>();
  ASSERT_NE(swipe, nullptr);
  for (const Case& c : cases) {
    // Has to be set before the direction is asked for, since the length threshold follows the
    // screen width. The same 36 units that fail at 540 are exactly 540 / 15, and 37 pass.
    engine::Screen::SetSize(c.screenWidth, 960);
    swipe->fInitialX = 200;
    swipe->fInitialY = 300;
    swipe->fFinalX = 200 + c.dx;
    swipe->fFinalY = 300 + c.dy;
    EXPECT_EQ(swipe->swipeDirection(), c.expected)
        << "width " << c.screenWidth << " (" << c.dx << ", " << c.dy << ")";
  }
}

TEST(SwipeControls, SwipesMoveJumpAndRollTheRunner) {
  GameFixture game(testing::kEmptyYard);
  game.StartRun();
  Playermuving& runner = game.runner();
  game.Swipe({270, 300}, {420, 300}, 0.05);
  game.Step(0.5);
  EXPECT_NEAR(X(runner), 2.5f, kOnLane) << "a swipe right goes towards +x";
  game.Swipe({270, 300}, {120, 300}, 0.05);
  // Two swipes left in quick succession queue up and take the runner from 2.5 across the middle to
  // -2.5. That is 5 units, about a third of a second at 15 units/s, so the half second below is
  // enough.
  game.Swipe({270, 300}, {120, 300}, 0.05);
  game.Step(0.5);
  EXPECT_NEAR(X(runner), -2.5f, kOnLane);

  game.Swipe({270, 300}, {270, 450}, 0.05);
  // alowjupm is false while the runner is in the air, so it has to be read before the step that
  // lets it land.
  EXPECT_FALSE(runner.alowjupm) << "a swipe up jumps";
  // Lets the jump finish, so that the downward swipe starts from the ground.
  game.Step(1.5);
  game.Swipe({270, 450}, {270, 300}, 0.05);
  EXPECT_EQ(runner.GetComponent<engine::CapsuleCollider>()->height(), 1.0f) << "a swipe down rolls";
}

// The travel must count from the press, even when the press and the first moves arrive together.
// In the first case, measuring from the first move at 400 would leave 10 units up to the release
// at 410, too short for a swipe; from the press at 270 it is 140.
TEST(SwipeControls, QuickFlicksTravelFromWhereTheyWentDown) {
  using engine::InputEvent;
  const auto down = [](float x) { return InputEvent{InputEvent::PointerDown, {x, 300}}; };
  const auto move = [](float x) { return InputEvent{InputEvent::PointerMove, {x, 300}}; };
  const auto up = [](float x) { return InputEvent{InputEvent::PointerUp, {x, 300}}; };
  struct Case {
    const char* name;
    std::vector<std::vector<InputEvent>> arriving;  // each list reaches the queue before a frame
    float x;
  };
  const Case cases[] = {
      {"press and first move in one frame, a little more later",
       {{down(270), move(400)}, {move(410)}, {}, {up(410)}},
       2.5f},
      {"press, move and release in one frame", {{down(270), move(400), up(400)}}, 2.5f},
      {"press, moves and release in one frame, leftwards",
       {{down(270), move(200), move(120), up(120)}},
       -2.5f},
      {"several moves per frame",
       {{down(270)}, {move(280), move(300), move(330)}, {move(360), up(360)}},
       2.5f},
      {"a flick shorter than the threshold in one frame", {{down(270), move(290), up(300)}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameFixture game;
    game.StartRun();
    // A whole list is queued before a single frame runs, so several events can share one frame. An
    // empty list runs a frame in which the finger is down but nothing new arrives.
    for (const auto& frame : c.arriving) {
      for (const InputEvent& e : frame)
        engine::Input::Queue(e);
      game.StepFrames(1);
    }
    // Gives a started lane change time to finish, and in the too-short case shows that none began.
    game.Step(0.5);
    EXPECT_NEAR(X(game.runner()), c.x, kOnLane);
  }
}

TEST(SwipeControls, OnlyInsideTheBandBelowTheTopEighth) {
  struct Case {
    float y;
    bool moves;
  };
  // 960 - 960 / 8 = 840.
  const Case cases[] = {{839, true}, {840, false}, {900, false}};
  for (const Case& c : cases) {
    GameFixture game(testing::kEmptyYard);
    game.StartRun();
    // The swipe is level and long enough in all three cases, so its height alone decides. The
    // limit is exclusive: 839 counts, 840 does not.
    game.Swipe({270, c.y}, {420, c.y}, 0.05);
    game.Step(0.5);
    EXPECT_NEAR(X(game.runner()), c.moves ? 2.5f : 0, kOnLane) << "swipe at y " << c.y;
  }
}

TEST(SwipeControls, OneSwipePerTouch) {
  GameFixture game(testing::kEmptyYard);
  game.StartRun();
  game.Press({100, 300});
  game.StepFrames(1);
  // The first move of 100 is already a full swipe. The later ones go 300 further and then all the
  // way back, far enough for more swipes in both directions, but the same touch may not give
  // another.
  for (float x : {200.0f, 300.0f, 400.0f, 500.0f, 300.0f, 100.0f}) {
    game.Move({x, 300});
    game.StepFrames(3);
  }
  game.Release({100, 300});
  game.Step(0.5);
  EXPECT_NEAR(X(game.runner()), 2.5f, kOnLane);
}

// A swipe needs isplay, a pace above 10 and a runner past z 1. The cases break one of these at a
// time and keep the other two met, so a failure points at the condition that was not checked.
TEST(SwipeControls, IgnoredUntilTheRunIsUnderWay) {
  struct Case {
    const char* name;
    bool isplay;
    float speed;
    float z;
  };
  const Case cases[] = {
      {"not playing", false, 16, 5},
      {"opening run at speed 5", true, 5, 5},
      {"speed 10", true, 10, 5},
      {"runner not past z 1", true, 16, -30},
  };
  for (const Case& c : cases) {
    GameFixture game(testing::kEmptyYard);
    Playermuving& runner = game.runner();
    // StartRun is not called; position, isplay and pace are set by hand to get combinations that a
    // normal start would not hold still for.
    runner.transform().SetPosition({0, 0.8f, c.z});
    Playermuving::isplay = c.isplay;
    Playermuving::speedmuving = c.speed;
    game.Swipe({270, 300}, {420, 300}, 0.05);
    game.PressKey(engine::Key::Left);
    game.Step(0.5);
    EXPECT_NEAR(X(runner), 0, kOnLane) << c.name;
  }
}

TEST(SwipeControls, KeysStandInForSwipes) {
  struct Case {
    engine::Key key;
    float x;
    bool jumps;
    bool rolls;
  };
  using engine::Key;
  const Case cases[] = {
      {Key::Right, 2.5f, false, false}, {Key::D, 2.5f, false, false}, {Key::Left, -2.5f, false, false},
      {Key::A, -2.5f, false, false},    {Key::Up, 0, true, false},    {Key::W, 0, true, false},
      {Key::Down, 0, false, true},      {Key::S, 0, false, true},
  };
  for (const Case& c : cases) {
    GameFixture game(testing::kEmptyYard);
    game.StartRun();
    Playermuving& runner = game.runner();
    game.PressKey(c.key);
    // The flags are read straight after the key press, before the half second below gives the jump
    // or roll time to move on.
    EXPECT_EQ(runner.animationPlayer->GetBool("jump"), c.jumps) << static_cast<int>(c.key);
    EXPECT_EQ(runner.animationPlayer->GetBool("nam"), c.rolls) << static_cast<int>(c.key);
    // Covers a whole lane change, which takes about a sixth of a second; for the jump and roll
    // keys the runner must still be in the middle.
    game.Step(0.5);
    EXPECT_NEAR(X(runner), c.x, kOnLane) << static_cast<int>(c.key);
  }
}

}  // namespace
}  // namespace game
