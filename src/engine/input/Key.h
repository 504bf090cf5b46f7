#pragma once
#include <cstdint>
#include <string_view>

namespace engine {

/// Keyboard keys the game reads. A window maps its key codes onto these; keys it cannot map are dropped.
// clang-format off
enum class Key : std::uint8_t {
  None,
  Left, Right, Up, Down,
  Space, Escape, Return, Tab, Backspace,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Count
};
// clang-format on

/// The key a text script names, ignoring case: "Left", "left", "LeftArrow", "space", "Esc", "Enter",
/// "a", "7", "Digit7", "F11". Key::None for a name that is no key (the caller reports it).
Key KeyFromName(std::string_view name);
/// The key's own name ("Left", "Space", "A", "Digit7", "F11"); "None" for Key::None or an invalid value.
std::string_view KeyName(Key key);

}  // namespace engine
