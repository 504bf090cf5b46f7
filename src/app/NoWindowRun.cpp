/*
 * Stands in for the windowed run in a build without one: refuses with exit code 2, shows no
 * message.
 */
#include <cstdio>

#include "app/WindowedRun.h"

namespace app {

int RunWindowed(const CommandLine&, std::vector<engine::SceneEntry>, std::vector<ScriptEvent>) {
  std::fprintf(stderr, "switchyard: this build has no window (SWITCHYARD_WINDOW=OFF); run with --headless\n");
  return 2;
}

void TellPlayer(const std::string&, const std::string&) {}

}  // namespace app
