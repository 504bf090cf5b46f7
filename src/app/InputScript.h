#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Key.h"

namespace app {

/// One timed event of an input script.
struct ScriptEvent {
  enum class Kind { Press, Move, Release, Key, KeyDown, KeyUp };
  double time = 0;  // simulated seconds since the start
  Kind kind = Kind::Press;
  float x = 0;  // pixels from the left
  float y = 0;  // pixels from the bottom
  engine::Key key = engine::Key::None;
};

/// Scripts are text of a few lines a second of play: a larger file is not a script.
inline constexpr std::size_t kMaxScriptBytes = 16u << 20;

/// Reads a script, a regular file of at most kMaxScriptBytes: one event per line, `<seconds>
/// press|move|release <x> <y>` or
/// `<seconds> key|keydown|keyup <name>` (a name engine::KeyFromName knows); `#` starts a comment; blank lines
/// are skipped. Events are returned in time order (stable for equal times). On a mistake returns nullopt and
/// sets `error` to "file:line: reason".
std::optional<std::vector<ScriptEvent>> ReadInputScript(const std::filesystem::path& file,
                                                        std::string& error);
std::optional<std::vector<ScriptEvent>> ParseInputScript(const std::string& text, const std::string& origin,
                                                         std::string& error);

}  // namespace app
