#include "app/ScriptPlayer.h"

#include <utility>

#include "engine/input/Input.h"

namespace app {

namespace {

// A `key` event is a press and a release landing in one frame.
void Queue(const ScriptEvent& event) {
  using engine::InputEvent;
  const engine::Vec2 at{event.x, event.y};
  switch (event.kind) {
    case ScriptEvent::Kind::Press:
      engine::Input::Queue({InputEvent::PointerDown, at});
      break;
    case ScriptEvent::Kind::Move:
      engine::Input::Queue({InputEvent::PointerMove, at});
      break;
    case ScriptEvent::Kind::Release:
      engine::Input::Queue({InputEvent::PointerUp, at});
      break;
    case ScriptEvent::Kind::KeyDown:
      engine::Input::Queue({InputEvent::KeyDown, {}, event.key});
      break;
    case ScriptEvent::Kind::KeyUp:
      engine::Input::Queue({InputEvent::KeyUp, {}, event.key});
      break;
    case ScriptEvent::Kind::Key:
      engine::Input::Queue({InputEvent::KeyDown, {}, event.key});
      engine::Input::Queue({InputEvent::KeyUp, {}, event.key});
      break;
  }
}

}  // namespace

ScriptPlayer::ScriptPlayer(std::vector<ScriptEvent> events) : events_(std::move(events)) {}

void ScriptPlayer::QueueDue(double frameStart) {
  // The slack keeps an event written at a frame's start in that frame despite rounding.
  const double now = frameStart + 1e-9;
  while (next_ < events_.size() && events_[next_].time <= now)
    Queue(events_[next_++]);
}

}  // namespace app
