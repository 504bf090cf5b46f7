#pragma once
#include <vector>

#include "app/CommandLine.h"
#include "app/InputScript.h"
#include "engine/core/SceneManager.h"

namespace app {

/// Runs the player loop with a fixed frame time and no window, replays the script's events through
/// the runtime's input queue, and prints a one-line JSON summary on stdout. Returns the exit code.
int RunHeadless(const CommandLine& options, std::vector<engine::SceneEntry> buildList,
                const std::vector<ScriptEvent>& script);

}  // namespace app
