#include "app/HeadlessRun.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

#include "app/JsonText.h"
#include "app/SaveProblemWatch.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"
#include "game/scenes/RunSummary.h"

namespace app {

namespace {

// The same queue a window feeds; a `key` event is a press and a release landing in one frame.
void QueueScriptEvent(const ScriptEvent& event) {
  using engine::InputEvent;
  const engine::Vec2 at{event.x, event.y};
  switch (event.kind) {
    case ScriptEvent::Kind::Press:
      engine::Input::Queue({InputEvent::PointerDown, at});
      break;
    case ScriptEvent::Kind::Move:
      engine::Input::Queue({InputEvent::PointerMove, at});
      break;
    case ScriptEvent::Kind::Release:
      engine::Input::Queue({InputEvent::PointerUp, at});
      break;
    case ScriptEvent::Kind::KeyDown:
      engine::Input::Queue({InputEvent::KeyDown, {}, event.key});
      break;
    case ScriptEvent::Kind::KeyUp:
      engine::Input::Queue({InputEvent::KeyUp, {}, event.key});
      break;
    case ScriptEvent::Kind::Key:
      engine::Input::Queue({InputEvent::KeyDown, {}, event.key});
      engine::Input::Queue({InputEvent::KeyUp, {}, event.key});
      break;
  }
}

}  // namespace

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
  std::size_t nextEvent = 0;
  long long frame = 0;
  for (; frame < frames && !engine::Application::quitRequested(); ++frame) {
    // An event belongs to the first frame that starts at or after its time.
    const double now = frame * frameSeconds + 1e-9;
    while (nextEvent < script.size() && script[nextEvent].time <= now)
      QueueScriptEvent(script[nextEvent++]);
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
