/*
 * Turns pointer movement or a key press into one runner move per frame at most. Update checks that
 * play is on, follows the press, has swipeDirection classify the path so far, falls back to the
 * keyboard, then calls the runner. swipeDirection reads the start and end points that Update
 * stores, so these must be set first.
 */
#include "game/runner/SwipeControls.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/runner/Playermuving.h"

namespace game {

namespace {

using Direction = SwipeControls::SwipeDirection;

Direction KeyboardDirection() {
  using engine::Input;
  using engine::Key;
  // If several keys go down in one frame, the first match wins: jump, duck, right, then left.
  if (Input::GetKeyDown(Key::Up) || Input::GetKeyDown(Key::W)) return Direction::Jump;
  if (Input::GetKeyDown(Key::Down) || Input::GetKeyDown(Key::S)) return Direction::Duck;
  if (Input::GetKeyDown(Key::Right) || Input::GetKeyDown(Key::D)) return Direction::Right;
  if (Input::GetKeyDown(Key::Left) || Input::GetKeyDown(Key::A)) return Direction::Left;
  return Direction::Null;
}

}  // namespace

void SwipeControls::Start() {
  // The swipe threshold divides by this value; the negated test rejects NaN as well as 0 and
  // negatives.
  if (!(fSensitivity > 0)) {
    engine::Log::Write("SwipeControls: fSensitivity must be above 0; using 15");
    fSensitivity = 15;
  }
  fInitialX = fInitialY = fFinalX = fFinalY = 0;
  inputX = inputY = slope = fDistance = 0;
  iTouchStateFlag = 0;
  sSwipeDirection = Direction::Null;
}

void SwipeControls::Update() {
  Playermuving* runner = Playermuving::player.get();
  if (!Playermuving::isplay || !runner || runner->transform().position().z <= 1 ||
      Playermuving::speedmuving <= 10) {
    return;
  }

  const engine::Vec2 pointer = engine::Input::mousePosition();
  const int height = engine::Screen::height();
  // On a screen 1080 pixels high, 1080 / 8 is 135, so y must lie between 0 and 945.
  if (pointer.y > 0 && pointer.y < static_cast<float>(height - height / 8)) {
    if (iTouchStateFlag == 0 && engine::Input::GetMouseButtonDown(0)) {
      fInitialX = pointer.x;
      fInitialY = pointer.y;
      iTouchStateFlag = 1;
      sSwipeDirection = Direction::Null;
    }
    // Not an else branch: the frame of the press passes through too, with length 0, which gives
    // Null.
    if (iTouchStateFlag == 1) {
      fFinalX = pointer.x;
      fFinalY = pointer.y;
      sSwipeDirection = swipeDirection();
      if (sSwipeDirection != Direction::Null) {
        iTouchStateFlag = 0;  // recognised and used up at once: the next swipe needs a new press
      } else if (engine::Input::GetMouseButtonUp(0)) {
        iTouchStateFlag = 0;
      }
    }
  }
  if (sSwipeDirection == Direction::Null) sSwipeDirection = KeyboardDirection();

  // Taken and cleared before acting, so one swipe cannot trigger a second move in the next frame.
  const Direction act = sSwipeDirection;
  sSwipeDirection = Direction::Null;
  switch (act) {
    case Direction::Duck:
      runner->StartRoutine(runner->Muvingdow());
      break;
    case Direction::Jump:
      runner->Jump();
      break;
    case Direction::Right:
      runner->StartRoutine(runner->Muvingleft());
      break;
    case Direction::Left:
      runner->StartRoutine(runner->Muvingright());
      break;
    case Direction::Null:
    case Direction::Roll:
      break;
  }
}

SwipeControls::SwipeDirection SwipeControls::swipeDirection() {
  inputX = fFinalX - fInitialX;
  inputY = fFinalY - fInitialY;
  slope = inputY / inputX;  // +-inf for a vertical swipe, which the rules below handle
  fDistance = std::sqrt(inputX * inputX + inputY * inputY);
  // A width of 1080 and sensitivity 15 give 72 pixels: a swipe of exactly 72 is still too short.
  // This exit also catches a zero-length swipe, whose slope is NaN.
  const float threshold = std::floor(static_cast<float>(engine::Screen::width()) / fSensitivity);
  if (fDistance <= threshold) return Direction::Null;

  const float dx = inputX, dy = inputY;
  // Slope tells steep from flat, and the signs tell the way: (30, 90) has slope 3 and jumps, (90,
  // -30) has slope -0.33 and goes right. A slope of exactly 1 or -1 fits no rule.
  if ((dx >= 0 && dy > 0 && slope > 1) || (dx <= 0 && dy > 0 && slope < -1)) return Direction::Jump;
  if ((dx > 0 && dy >= 0 && slope >= 0 && slope < 1) || (dx > 0 && dy <= 0 && slope > -1 && slope <= 0)) {
    return Direction::Right;
  }
  if ((dx < 0 && dy >= 0 && slope > -1 && slope <= 0) || (dx < 0 && dy <= 0 && slope >= 0 && slope < 1)) {
    return Direction::Left;
  }
  if ((dx >= 0 && dy < 0 && slope < -1) || (dx <= 0 && dy < 0 && slope > 1)) return Direction::Duck;
  return Direction::Null;
}

}  // namespace game
