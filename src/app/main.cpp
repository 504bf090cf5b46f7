/*
 * Starts the program: parses the command line, reads the input script, locks the data folder,
 * opens the log, then hands over to the windowed or the headless run, whose result becomes the
 * exit code. Bad options or a bad script end it with 2, a data folder in use with 4. The lock is a
 * local of main, so it lives until the run has returned.
 */
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "app/CommandLine.h"
#include "app/HeadlessRun.h"
#include "app/InputScript.h"
#include "app/WindowedRun.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/store/DataFolderLock.h"
#include "game/scenes/BuildList.h"

int main(int argc, char** argv) {
  std::string error;
  // The program's own name is left out.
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
  // Read before the data folder is locked, so a faulty script ends the run without touching the
  // folder.
  if (!options->scriptFile.empty()) {
    auto events = app::ReadInputScript(options->scriptFile, error);
    if (!events) {
      std::fprintf(stderr, "switchyard: %s\n", error.c_str());
      return 2;
    }
    script = std::move(*events);
  }

  const auto dataDir = options->dataDir.empty() ? engine::Application::DefaultDataPath() : options->dataDir;
  // One game per data folder, decided before anything in it is touched: a second copy would take
  // the store from the one being played.
  const engine::DataFolderLock lock(dataDir);
  if (lock.state() == engine::DataFolderLock::State::kHeldElsewhere) {
    // The process is named only when its number is known, as in " (process 4242)".
    const std::string owner =
        lock.ownerProcess() > 0 ? " (process " + std::to_string(lock.ownerProcess()) + ")" : "";
    const std::string message = "The game is already running with the data folder " + dataDir.string() +
                                owner + ". Close it first, or start this one with another --data-dir.";
    std::fprintf(stderr, "switchyard: %s\n", message.c_str());
    // The box waits for someone to close it, which would hang an unattended headless or screenshot
    // run.
    if (!options->headless && options->screenshot.empty())
      app::TellPlayer("Switchyard is already running", message);
    return 4;
  }
  const auto logFile = options->logFile.empty() ? dataDir / "switchyard.log" : options->logFile;
  engine::Log::SetEcho(options->verbose);
  // Failing to open the log does not stop the game.
  if (!engine::Log::OpenFile(logFile)) {
    std::fprintf(stderr, "switchyard: cannot write the log %s; its lines go to stderr\n", logFile.c_str());
  }
  // Reported only now because the log had to be opened first. The game goes on without the lock.
  if (lock.state() == engine::DataFolderLock::State::kUnavailable) {
    engine::Log::Write("Data folder: cannot lock " + lock.file().string() + " (" + lock.reason() +
                       "); nothing stops a second copy of the game from using this folder");
  }

  // The last use of the script here, so it is moved rather than copied.
  if (!options->headless) return app::RunWindowed(*options, game::BuildList(), std::move(script));
  return app::RunHeadless(*options, game::BuildList(), script);
}
