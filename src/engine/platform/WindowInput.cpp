/*
 * Turns SDL mouse, touch and key events into entries in the Input queue. Handle sorts an event by
 * its type: pointer positions pass through ToScreen and then the member Queue, which remembers the
 * latest one, while keys go straight to Input::Queue. A press is accepted only while nobody owns
 * the pointer and a release only from its owner, so each queued PointerDown gets one PointerUp,
 * from Handle or from LetGo, before the next PointerDown.
 */
#include "engine/platform/WindowInput.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/input/Input.h"

namespace engine {

// The three ranges are mapped by offset, so Key must list its letters, digits and function keys in
// the same unbroken order as SDL: SDLK_c is SDLK_a + 2 and becomes Key::A + 2.
Key KeyFromSdl(std::int32_t keycode) {
  if (keycode >= SDLK_a && keycode <= SDLK_z) {
    return static_cast<Key>(static_cast<int>(Key::A) + (keycode - SDLK_a));
  }
  if (keycode >= SDLK_0 && keycode <= SDLK_9) {
    return static_cast<Key>(static_cast<int>(Key::Digit0) + (keycode - SDLK_0));
  }
  if (keycode >= SDLK_F1 && keycode <= SDLK_F12) {
    return static_cast<Key>(static_cast<int>(Key::F1) + (keycode - SDLK_F1));
  }
  switch (keycode) {
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_ESCAPE:
      return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Return;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    default:
      return Key::None;
  }
}

// For a 540x960 window on a 1080x1920 screen both scales are 2, so the window point (100, 0)
// becomes (200, 1919). A window size of zero or less scales by 1 instead of dividing by it.
Vec2 WindowInput::ToScreen(float x, float y, int windowWidth, int windowHeight) {
  const float sx = windowWidth > 0 ? static_cast<float>(Screen::width()) / windowWidth : 1.0f;
  const float sy = windowHeight > 0 ? static_cast<float>(Screen::height()) / windowHeight : 1.0f;
  // Pixel rows count up from the bottom: the top row of the window is the screen's last.
  return {x * sx, static_cast<float>(Screen::height() - 1) - y * sy};
}

void WindowInput::Queue(InputEvent::Type type, Vec2 position) {
  last_ = position;
  Input::Queue({type, position});
}

// Clearing the owner means that a real release arriving later finds no match and is dropped.
// Without a held pointer this does nothing, so repeated calls are harmless.
void WindowInput::LetGo() {
  if (owner_ == Owner::None) return;
  owner_ = Owner::None;
  Queue(InputEvent::PointerUp, last_);
}

void WindowInput::Handle(const SDL_Event& e, int windowWidth, int windowHeight) {
  const auto mouseAt = [&](int x, int y) {
    return ToScreen(static_cast<float>(x), static_cast<float>(y), windowWidth, windowHeight);
  };
  // SDL reports a finger as a fraction of the window, so 0.5 in a 540 wide window is first made
  // 270 screen units, the form ToScreen takes.
  const auto fingerAt = [&](float x, float y) {
    return ToScreen(x * windowWidth, y * windowHeight, windowWidth, windowHeight);
  };
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // Mouse events that SDL made up from a touch: the finger itself is already counted.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      if (down && owner_ == Owner::None) {
        owner_ = Owner::Mouse;
        Queue(InputEvent::PointerDown, mouseAt(e.button.x, e.button.y));
      } else if (!down && owner_ == Owner::Mouse) {
        owner_ = Owner::None;
        Queue(InputEvent::PointerUp, mouseAt(e.button.x, e.button.y));
      }
      break;
    }
    case SDL_MOUSEMOTION:
      // A hovering mouse moves the pointer too, as long as no finger holds it.
      if (e.motion.which != SDL_TOUCH_MOUSEID && owner_ != Owner::Finger) {
        Queue(InputEvent::PointerMove, mouseAt(e.motion.x, e.motion.y));
      }
      break;
    case SDL_FINGERDOWN:
      if (owner_ == Owner::None) {
        owner_ = Owner::Finger;
        finger_ = e.tfinger.fingerId;
        Queue(InputEvent::PointerDown, fingerAt(e.tfinger.x, e.tfinger.y));
      }
      break;
    case SDL_FINGERMOTION:
      // The id check keeps a second finger from dragging or lifting the pointer that the first one
      // holds.
      if (owner_ == Owner::Finger && e.tfinger.fingerId == finger_) {
        Queue(InputEvent::PointerMove, fingerAt(e.tfinger.x, e.tfinger.y));
      }
      break;
    case SDL_FINGERUP:
      if (owner_ == Owner::Finger && e.tfinger.fingerId == finger_) {
        owner_ = Owner::None;
        Queue(InputEvent::PointerUp, fingerAt(e.tfinger.x, e.tfinger.y));
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (e.key.repeat) return;
      const Key key = KeyFromSdl(e.key.keysym.sym);
      if (key != Key::None) {
        Input::Queue({e.type == SDL_KEYDOWN ? InputEvent::KeyDown : InputEvent::KeyUp, {}, key});
      }
      break;
    }
    default:
      break;
  }
}

}  // namespace engine
