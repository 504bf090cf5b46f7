#pragma once
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/InputScript.h"
#include "engine/core/SceneManager.h"

namespace app {

/// Plays the game in a window (or writes a screenshot and quits), replaying the script's events
/// through the input queue as the window's own input is. Returns the exit code. A build without the
/// window libraries reports that it has none.
int RunWindowed(const CommandLine& options, std::vector<engine::SceneEntry> buildList,
                std::vector<ScriptEvent> script);

/// Shows `message` in a window the player must close (a build without a window shows nothing).
void TellPlayer(const std::string& title, const std::string& message);

}  // namespace app
