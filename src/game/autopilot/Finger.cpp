#include "game/autopilot/Finger.h"

#include "engine/core/Application.h"
#include "engine/input/Input.h"

namespace game::autopilot {

namespace {

using engine::InputEvent;
using engine::Vec2;

/// Where swipes start: the middle of the screen, well inside the band the swipe controls read.
Vec2 SwipeStart() {
  return {static_cast<float>(engine::Screen::width()) * 0.5f,
          static_cast<float>(engine::Screen::height()) * 0.4f};
}

/// A stroke of a quarter of the screen's width: far longer than the shortest swipe (width / 15).
Vec2 Stroke(Move move) {
  const float length = static_cast<float>(engine::Screen::width()) * 0.25f;
  switch (move) {
    case Move::Jump:
      return {0, length};
    case Move::Roll:
      return {0, -length};
    case Move::Left:
      return {-length, 0};
    case Move::Right:
      return {length, 0};
    case Move::None:
      break;
  }
  return {0, 0};
}

}  // namespace

void Finger::Begin() {
  count_ = 0;
  next_ = 0;
  frame_ = 0;
}

void Finger::Add(int frame, InputEvent event) {
  if (count_ < steps_.size()) steps_[count_++] = {frame, event};
}

void Finger::Swipe(Move move) {
  if (move == Move::None) return;
  Begin();
  const Vec2 from = SwipeStart();
  const Vec2 to = from + Stroke(move);
  Add(0, {InputEvent::PointerDown, from});
  Add(1, {InputEvent::PointerMove, to});
  Add(1, {InputEvent::PointerUp, to});
  BeforeFrame();
}

void Finger::DoubleTap() {
  Begin();
  const Vec2 at = SwipeStart();
  Add(0, {InputEvent::PointerDown, at});
  Add(1, {InputEvent::PointerUp, at});
  Add(2, {InputEvent::PointerDown, at});
  Add(3, {InputEvent::PointerUp, at});
  BeforeFrame();
}

void Finger::Tap(Vec2 at) {
  Begin();
  Add(0, {InputEvent::PointerDown, at});
  Add(1, {InputEvent::PointerUp, at});
  BeforeFrame();
}

void Finger::BeforeFrame() {
  if (!busy()) return;
  while (next_ < count_ && steps_[next_].frame == frame_)
    engine::Input::Queue(steps_[next_++].event);
  ++frame_;
}

}  // namespace game::autopilot
