/*
 * Feeds hand-made SDL events to a WindowInput and checks what Input reports a frame later. Handle
 * puts accepted events in Input's queue, and stepping the runtime by a frame turns them into down,
 * held and up states, so state checks come after Frame while queue counts are read before it.
 * WindowInput remembers between events who holds the pointer, which makes the order of the sends
 * part of what is tested.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/platform/WindowInput.h"
#include "fixtures/RuntimeFixture.h"

namespace engine {
namespace {

// SDL events made by hand: the mapping needs no window.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  // SDL_Event is a union, so only the member that matches the type is filled in; the rest stays
  // zero.
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
  } else {
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
  }
  return e;
}

// Finger positions are fractions of the window from 0 to 1, unlike the mouse's window units.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event KeyEvent(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = sym;
  e.key.repeat = repeat;
  return e;
}

// A 540x960 screen in a window of half that size in screen units (a high-density display).
class WindowInputTest : public ::testing::Test {
 protected:
  testing::RuntimeFixture game{{.buildList = {{"empty", [](Scene&) {}}}}};
  WindowInput input;

  // 270 by 480 is the window size that mouse positions are measured in, so they double on their
  // way to screen pixels.
  void Send(const SDL_Event& e) { input.Handle(e, 270, 480); }
  void Frame() { game.StepFrames(1); }
  // A press reads "DH-" because the down frame already counts as held, and a release reads "--U"
  // because holding has ended by then.
  std::string Pointer() const {
    return std::string(Input::GetMouseButtonDown(0) ? "D" : "-") + (Input::GetMouseButton(0) ? "H" : "-") +
           (Input::GetMouseButtonUp(0) ? "U" : "-");
  }
};

TEST_F(WindowInputTest, AMouseDragIsThePointerInScreenPixelsFromTheBottomLeft) {
  Send(Mouse(SDL_MOUSEBUTTONDOWN, 0, 0));
  Frame();
  EXPECT_EQ(Pointer(), "DH-");
  EXPECT_EQ(Input::mousePosition(), Vec2(0, 959)) << "the window's top-left is the screen's top row";
  Send(Mouse(SDL_MOUSEMOTION, 100, 240));
  Frame();
  EXPECT_EQ(Pointer(), "-H-");
  // x is 100 * 2 = 200; y is 240 * 2 = 480 rows from the top, and 959 - 480 = 479 from the bottom.
  EXPECT_EQ(Input::mousePosition(), Vec2(200, 479));
  Send(Mouse(SDL_MOUSEBUTTONUP, 135, 479));
  Frame();
  EXPECT_EQ(Pointer(), "--U");
  EXPECT_EQ(Input::mousePosition(), Vec2(270, 1));
}

TEST_F(WindowInputTest, OnlyTheLeftButtonPressesAndMadeUpMouseEventsAreIgnored) {
  Send(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT));
  // SDL marks mouse events it makes from touches with this id. The finger events arrive as well,
  // so taking both would count one touch twice.
  Send(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
  Send(Mouse(SDL_MOUSEMOTION, 50, 50, 0, SDL_TOUCH_MOUSEID));
  EXPECT_EQ(Input::queuedCount(), 0);
  Send(Mouse(SDL_MOUSEMOTION, 50, 50));
  Frame();
  EXPECT_EQ(Pointer(), "---") << "hovering moves without pressing";
  EXPECT_EQ(Input::mousePosition(), Vec2(100, 859));
}

TEST_F(WindowInputTest, TheFirstFingerOwnsThePointerUntilItLifts) {
  Send(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
  Send(Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f));  // a second finger
  Send(Mouse(SDL_MOUSEBUTTONDOWN, 1, 1));       // and the mouse, meanwhile
  Send(Mouse(SDL_MOUSEMOTION, 2, 2));
  Frame();
  EXPECT_EQ(Pointer(), "DH-");
  // 0.5 * 540 = 270 across, and 0.25 * 960 = 240 down gives 959 - 240 = 719.
  EXPECT_EQ(Input::mousePosition(), Vec2(270, 719));
  Send(Finger(SDL_FINGERMOTION, 8, 0.1f, 0.1f));
  Send(Finger(SDL_FINGERUP, 8, 0.1f, 0.1f));
  // Neither the other finger's lift nor the mouse button's may end a press that finger 7 began.
  Send(Mouse(SDL_MOUSEBUTTONUP, 1, 1));
  Send(Finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f));
  Frame();
  EXPECT_EQ(Pointer(), "-H-") << "only finger 7 moves the pointer";
  EXPECT_EQ(Input::mousePosition(), Vec2(135, 479));
  Send(Finger(SDL_FINGERUP, 7, 0.25f, 0.5f));
  Frame();
  EXPECT_EQ(Pointer(), "--U");
  Send(Mouse(SDL_MOUSEBUTTONDOWN, 3, 3));
  Frame();
  EXPECT_EQ(Pointer(), "DH-") << "the mouse may press once the finger is gone";
}

TEST_F(WindowInputTest, LosingTheWindowLiftsAHeldPointerWhereItWas) {
  input.LetGo();
  EXPECT_EQ(Input::queuedCount(), 0) << "nothing held, nothing to lift";
  Send(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
  // Moving after the press tells the two places apart: the lift must come at 0.25, not at 0.5
  // where the finger went down.
  Send(Finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f));
  Frame();
  input.LetGo();
  Frame();
  EXPECT_EQ(Pointer(), "--U");
  EXPECT_EQ(Input::mousePosition(), Vec2(135, 479));
  // LetGo has already ended finger 7's hold, so this lift neither releases again nor moves the
  // pointer to 0.9.
  Send(Finger(SDL_FINGERUP, 7, 0.9f, 0.9f));
  Frame();
  EXPECT_EQ(Pointer(), "---") << "the finger's own lift, heard later, is no second release";
  EXPECT_EQ(Input::mousePosition(), Vec2(135, 479));
}

TEST_F(WindowInputTest, KeysGoDownAndUpAndRepeatsAreIgnored) {
  Send(KeyEvent(SDL_KEYDOWN, SDLK_LEFT));
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(Key::Left));
  // SDL sends further key-down events with repeat set while a key is held.
  Send(KeyEvent(SDL_KEYDOWN, SDLK_LEFT, 1));
  Send(KeyEvent(SDL_KEYDOWN, SDLK_CAPSLOCK));
  EXPECT_EQ(Input::queuedCount(), 0) << "a repeat and an unmapped key add nothing";
  Send(KeyEvent(SDL_KEYUP, SDLK_LEFT));
  Frame();
  EXPECT_TRUE(Input::GetKeyUp(Key::Left));
  EXPECT_FALSE(Input::GetKey(Key::Left));
}

// Both Return and the keypad's Enter give Key::Return, and keys without a mapping give Key::None.
TEST(KeyFromSdl, MapsTheKeysTheGameReads) {
  const std::vector<std::pair<SDL_Keycode, Key>> cases = {
      {SDLK_LEFT, Key::Left},
      {SDLK_RIGHT, Key::Right},
      {SDLK_UP, Key::Up},
      {SDLK_DOWN, Key::Down},
      {SDLK_w, Key::W},
      {SDLK_a, Key::A},
      {SDLK_s, Key::S},
      {SDLK_d, Key::D},
      {SDLK_z, Key::Z},
      {SDLK_SPACE, Key::Space},
      {SDLK_ESCAPE, Key::Escape},
      {SDLK_RETURN, Key::Return},
      {SDLK_KP_ENTER, Key::Return},
      {SDLK_p, Key::P},
      {SDLK_0, Key::Digit0},
      {SDLK_9, Key::Digit9},
      {SDLK_F1, Key::F1},
      {SDLK_F11, Key::F11},
      {SDLK_F12, Key::F12},
      {SDLK_TAB, Key::Tab},
      {SDLK_BACKSPACE, Key::Backspace},
      {SDLK_LSHIFT, Key::None},
      {SDLK_F13, Key::None},
  };
  for (const auto& [sym, key] : cases)
    EXPECT_EQ(KeyFromSdl(sym), key) << SDL_GetKeyName(sym);
}

}  // namespace
}  // namespace engine
