/*
 * Converts between key names in text and Key values. KeyFromName tries the keys' own names first
 * and then a table of aliases, while KeyName indexes the name table directly. Both use the same
 * name table, so the name KeyName gives for a real key reads back as that key.
 */
#include "engine/input/Key.h"

#include <array>
#include <cctype>

namespace engine {

namespace {
constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::Count);

// Indexed by Key; each name is the enumerator's own.
constexpr std::array<std::string_view, kKeyCount> kNames = {
    "None",   "Left",   "Right",  "Up",     "Down",   "Space",  "Escape", "Return", "Tab",    "Backspace",
    "A",      "B",      "C",      "D",      "E",      "F",      "G",      "H",      "I",      "J",
    "K",      "L",      "M",      "N",      "O",      "P",      "Q",      "R",      "S",      "T",
    "U",      "V",      "W",      "X",      "Y",      "Z",      "Digit0", "Digit1", "Digit2", "Digit3",
    "Digit4", "Digit5", "Digit6", "Digit7", "Digit8", "Digit9", "F1",     "F2",     "F3",     "F4",
    "F5",     "F6",     "F7",     "F8",     "F9",     "F10",    "F11",    "F12"};

struct Alias {
  std::string_view name;
  Key key;
};
// Used for reading only: "Esc" gives Key::Escape, whose KeyName is "Escape". Bare digits need
// entries because their own names are "Digit0" to "Digit9"; letters already match theirs.
constexpr Alias kAliases[] = {
    {"LeftArrow", Key::Left}, {"RightArrow", Key::Right}, {"UpArrow", Key::Up}, {"DownArrow", Key::Down},
    {"Esc", Key::Escape},     {"Enter", Key::Return},     {"0", Key::Digit0},   {"1", Key::Digit1},
    {"2", Key::Digit2},       {"3", Key::Digit3},         {"4", Key::Digit4},   {"5", Key::Digit5},
    {"6", Key::Digit6},       {"7", Key::Digit7},         {"8", Key::Digit8},   {"9", Key::Digit9},
};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // The casts matter: std::tolower is undefined for negative values other than EOF, which a
    // plain char can hold for non-ASCII text.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}
}  // namespace

Key KeyFromName(std::string_view name) {
  // Starts past "None", which falls through to the same result as an unknown name. "enter" matches
  // nothing here and is found among the aliases as Key::Return.
  for (std::size_t i = 1; i < kKeyCount; ++i) {
    if (SameIgnoringCase(name, kNames[i])) return static_cast<Key>(i);
  }
  for (const Alias& alias : kAliases) {
    if (SameIgnoringCase(name, alias.name)) return alias.key;
  }
  return Key::None;
}

std::string_view KeyName(Key key) {
  const auto index = static_cast<std::size_t>(key);
  // The index is unsigned, so one upper bound covers every invalid value, Key::Count included.
  return index < kKeyCount ? kNames[index] : kNames[0];
}

}  // namespace engine
