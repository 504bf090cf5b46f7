#pragma once
#include <vector>

#include "app/CommandLine.h"
#include "engine/core/SceneManager.h"

namespace app {

/// Plays the game in a window (or writes a screenshot and quits). Returns the exit code. A build
/// without the window libraries reports that it has none.
int RunWindowed(const CommandLine& options, std::vector<engine::SceneEntry> buildList);

}  // namespace app
