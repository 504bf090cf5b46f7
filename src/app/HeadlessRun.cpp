#include "app/HeadlessRun.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

#include "app/JsonText.h"
#include "app/SaveProblemWatch.h"
#include "app/ScriptPlayer.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/runtime/Runtime.h"
#include "game/scenes/RunSummary.h"

namespace app {

int RunHeadless(const CommandLine& options, std::vector<engine::SceneEntry> buildList,
                const std::vector<ScriptEvent>& script) {
  engine::RuntimeSettings settings;
  settings.buildList = std::move(buildList);
  settings.dataPath = options.dataDir;
  settings.seed = options.seed;
  settings.screenWidth = options.width;
  settings.screenHeight = options.height;
  engine::Runtime runtime(std::move(settings));
  const int first = options.scene.empty() ? 0 : runtime.sceneManager().IndexOf(options.scene);
  if (!runtime.LoadFirstScene(first)) {
    std::fprintf(stderr, "switchyard: no scene named '%s'\n", options.scene.c_str());
    return 2;
  }
  // Told on stderr, not on the screen: a headless run makes no objects besides the game's.
  SaveProblemWatch saveProblem;
  saveProblem.Check();

  const auto wallStart = std::chrono::steady_clock::now();
  const double frameSeconds = 1.0 / options.frameRate;
  const long long frames = std::llround(options.seconds * options.frameRate);
  ScriptPlayer player(script);
  long long frame = 0;
  for (; frame < frames && !engine::Application::quitRequested(); ++frame) {
    player.QueueDue(frame * frameSeconds);
    runtime.RunFrame(frameSeconds);
    saveProblem.Check();
  }
  const double wallSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();

  std::string json =
      "{\"frames\":" + std::to_string(frame) + ",\"simulatedSeconds\":" + JsonNumber(frame * frameSeconds) +
      ",\"wallSeconds\":" + JsonNumber(wallSeconds) + ",\"scene\":" + JsonString(runtime.scene().name());
  for (const auto& [name, value] : game::RunSummaryFields())
    json.append(",").append(JsonString(name)).append(":").append(value);
  json += "}";
  std::printf("%s\n", json.c_str());
  return 0;
}

}  // namespace app
