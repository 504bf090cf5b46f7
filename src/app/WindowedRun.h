#pragma once
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "engine/core/SceneManager.h"

namespace app {

/// Plays the game in a window (or writes a screenshot and quits). Returns the exit code. A build
/// without the window libraries reports that it has none.
int RunWindowed(const CommandLine& options, std::vector<engine::SceneEntry> buildList);

/// Shows `message` in a window the player must close (a build without a window shows nothing).
void TellPlayer(const std::string& title, const std::string& message);

}  // namespace app
