#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/HeadlessRun.h"
#include "app/InputScript.h"
#include "app/WindowedRun.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "game/scenes/BuildList.h"

int main(int argc, char** argv) {
  std::string error;
  const auto options = app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::fprintf(stderr, "switchyard: %s\n%s", error.c_str(), app::Usage().c_str());
    return 2;
  }
  if (options->help) {
    std::printf("%s", app::Usage().c_str());
    return 0;
  }
  std::vector<app::ScriptEvent> script;
  if (!options->scriptFile.empty()) {
    auto events = app::ReadInputScript(options->scriptFile, error);
    if (!events) {
      std::fprintf(stderr, "switchyard: %s\n", error.c_str());
      return 2;
    }
    script = std::move(*events);
  }

  const auto dataDir = options->dataDir.empty() ? engine::Application::DefaultDataPath() : options->dataDir;
  const auto logFile = options->logFile.empty() ? dataDir / "switchyard.log" : options->logFile;
  engine::Log::SetEcho(options->verbose);
  if (!engine::Log::OpenFile(logFile)) {
    std::fprintf(stderr, "switchyard: cannot write the log %s; going on without it\n", logFile.c_str());
  }

  if (!options->headless) return app::RunWindowed(*options, game::BuildList());
  return app::RunHeadless(*options, game::BuildList(), script);
}
