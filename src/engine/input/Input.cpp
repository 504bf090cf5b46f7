/*
 * Turns queued device events into held, down and up flags that stay fixed for a frame. Queue
 * filters out invalid keys and stores the rest; BeginFrame clears the previous frame's down and up
 * flags, then applies events from the front until one has to wait. The getters read the resulting
 * state, which lives in one function-local object.
 */
#include "engine/input/Input.h"

#include <array>
#include <vector>

namespace engine {

namespace {
constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::Count);

struct ButtonState {
  bool held = false;
  bool down = false;  // went down this frame
  bool up = false;    // went up this frame
};

struct InputState {
  InputState() { queue.reserve(64); }
  std::vector<InputEvent> queue;
  ButtonState pointer;
  Vec2 position{0.0f};
  std::array<ButtonState, kKeyCount> keys{};
};

InputState& state() {
  static InputState s;
  return s;
}

// Queue applies this test to key events, which is why BeginFrame can index the key array without a
// check.
bool ValidKey(Key key) {
  return key != Key::None && static_cast<std::size_t>(key) < kKeyCount;
}

/// Applies a press; false when it must wait for the next frame (a release of it came first this frame).
bool Press(ButtonState& b) {
  if (b.up) return false;
  // A repeated press while held sets no second down flag, but it still counts as applied and
  // leaves the queue.
  if (!b.held) b.held = b.down = true;
  return true;
}

void Release(ButtonState& b) {
  // Without this test a stray release would report an up, and that flag would also hold back a
  // real press later in the frame.
  if (b.held) {
    b.held = false;
    b.up = true;
  }
}
}  // namespace

bool Input::GetMouseButtonDown(int button) {
  return button == 0 && state().pointer.down;
}
bool Input::GetMouseButtonUp(int button) {
  return button == 0 && state().pointer.up;
}
bool Input::GetMouseButton(int button) {
  return button == 0 && state().pointer.held;
}
Vec2 Input::mousePosition() {
  return state().position;
}

bool Input::GetKeyDown(Key key) {
  return ValidKey(key) && state().keys[static_cast<std::size_t>(key)].down;
}
bool Input::GetKey(Key key) {
  return ValidKey(key) && state().keys[static_cast<std::size_t>(key)].held;
}
bool Input::GetKeyUp(Key key) {
  return ValidKey(key) && state().keys[static_cast<std::size_t>(key)].up;
}

void Input::Queue(const InputEvent& event) {
  const bool keyEvent = event.type == InputEvent::KeyDown || event.type == InputEvent::KeyUp;
  if (keyEvent && !ValidKey(event.key)) return;
  state().queue.push_back(event);
}

int Input::queuedCount() {
  return static_cast<int>(state().queue.size());
}

void Input::BeginFrame() {
  InputState& s = state();
  s.pointer.down = s.pointer.up = false;
  for (ButtonState& k : s.keys)
    k.down = k.up = false;

  std::size_t applied = 0;
  for (; applied < s.queue.size(); ++applied) {
    const InputEvent& e = s.queue[applied];
    bool ok = true;
    // A pointer that went down this frame reports where: moving it away waits for the next frame.
    const bool pointerEvent = e.type == InputEvent::PointerDown || e.type == InputEvent::PointerMove ||
                              e.type == InputEvent::PointerUp;
    // With a press at (10, 10) and a move to (50, 10) queued together, the press is applied and
    // the move stops the loop; next frame down is cleared and the move goes through. A release at
    // the press position is not held back, so a quick tap is down and up in one frame.
    if (pointerEvent && s.pointer.down && e.position != s.position) break;
    switch (e.type) {
      case InputEvent::PointerDown:
        ok = Press(s.pointer);
        // A press that must wait may not move the pointer yet, or its position would show a frame
        // early.
        if (ok) s.position = e.position;
        break;
      case InputEvent::PointerMove:
        s.position = e.position;
        break;
      case InputEvent::PointerUp:
        s.position = e.position;
        Release(s.pointer);
        break;
      case InputEvent::KeyDown:
        ok = Press(s.keys[static_cast<std::size_t>(e.key)]);
        break;
      case InputEvent::KeyUp:
        Release(s.keys[static_cast<std::size_t>(e.key)]);
        break;
    }
    if (!ok) break;
  }
  // The loop breaks before counting the blocked event, so that one and those behind it stay queued
  // in order. For press, release, press of one key, applied is 2 and the second press remains.
  s.queue.erase(s.queue.begin(), s.queue.begin() + static_cast<std::ptrdiff_t>(applied));
}

void Input::Reset() {
  InputState& s = state();
  s.queue.clear();
  s.pointer = {};
  s.position = Vec2(0.0f);
  s.keys.fill({});
}

}  // namespace engine
