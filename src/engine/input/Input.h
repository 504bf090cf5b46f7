#pragma once
#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"
#include "engine/input/Key.h"

namespace engine {

/// This frame's state of the first pointer and of the keys. Devices (the window, the test fixture)
/// queue events at any time; the runtime turns them into the frame's state at the start of each frame:
/// - a press and a release of the same pointer or key in one frame both count: down and up this frame;
/// - a press that follows a release already applied this frame waits for the next frame, and so does
///   every event queued after it (events keep their order), so no gesture is lost or merged;
/// - pointer moves update the position; a press while already pressed is only a move, a release
///   while not pressed only moves the pointer;
/// - in the frame the pointer goes down it reports where it went down: a move or a release elsewhere
///   waits for the next frame (with everything queued after it), so a quick flick that lands its press
///   and first moves in one frame still travels from its starting point.
class Input {
 public:
  /// Pointer 0 is the first pointer (left mouse button or first touch); other buttons are never pressed.
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static bool GetMouseButton(int button);
  /// Last known pointer position in pixels from the bottom-left corner of the screen.
  static Vec2 mousePosition();

  static bool GetKeyDown(Key key);
  static bool GetKey(Key key);
  static bool GetKeyUp(Key key);

  /// Adds an event for the next frame. Events with a key of None or out of range are dropped.
  static void Queue(const InputEvent& event);
  /// Events queued and not yet applied.
  static int queuedCount();

 private:
  friend class Runtime;
  /// Applies the queued events as this frame's state (see the class comment).
  static void BeginFrame();
  /// Forgets every event and key: a fresh program.
  static void Reset();
};

}  // namespace engine
