#pragma once
#include <string_view>

namespace game {

/// Writes `line` to the log the first time it is asked for in this program. Components that many
/// copies carry (coins, pickups) report a missing part once, not once per copy.
void LogOnce(std::string_view line);

}  // namespace game
