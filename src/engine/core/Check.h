#pragma once
#include <string_view>

namespace engine {

/// Stops the program: `message` goes to the log and to stderr, then the process aborts. For a misuse
/// of the runtime that no build may let pass silently (an assert is compiled out with NDEBUG, and
/// what follows is a null dereference far from the cause).
[[noreturn]] void Fail(std::string_view message);

/// Fail(message) unless `condition` holds.
inline void Check(bool condition, std::string_view message) {
  if (!condition) [[unlikely]]
    Fail(message);
}

}  // namespace engine
