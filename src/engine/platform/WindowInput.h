#pragma once
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"
#include "engine/input/Key.h"

union SDL_Event;

namespace engine {

/// The engine's key for an SDL key code; Key::None for a key the game does not read.
Key KeyFromSdl(std::int32_t keycode);

/// Turns a window's SDL events into the runtime's input events (Input::Queue): the left mouse button
/// and the first finger drive the one pointer, in pixels from the bottom-left of the screen; keys go
/// down and up, their auto-repeat ignored. Whichever of mouse and finger pressed first owns the
/// pointer until it lifts; the other is ignored meanwhile, so nothing is counted twice.
class WindowInput {
 public:
  /// `windowWidth` x `windowHeight`: the window in SDL's coordinates (screen units), which Screen's
  /// size in pixels may exceed on a high-density display. Events that are no input are ignored.
  void Handle(const SDL_Event& event, int windowWidth, int windowHeight);

  /// Lifts a held pointer where it last was: the window lost focus or was minimised, and its button
  /// or finger may be released where the window never hears of it.
  void LetGo();

  /// A window point (screen units from the top-left) in Screen pixels from the bottom-left.
  static Vec2 ToScreen(float x, float y, int windowWidth, int windowHeight);

 private:
  enum class Owner : std::uint8_t { None, Mouse, Finger };
  void Queue(InputEvent::Type type, Vec2 position);

  Owner owner_ = Owner::None;
  Vec2 last_{0.0f};
  std::int64_t finger_ = 0;  // SDL's id of the finger that owns the pointer
};

}  // namespace engine
