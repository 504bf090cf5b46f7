/*
 * Plays a game in fixed time steps without waiting between frames and sums it up in one JSON line.
 * The options become runtime settings, the start scene is loaded, and each turn of the loop queues
 * script events, lets the autopilot act, runs one timed frame and then records figures. Simulated
 * time comes from the frame number alone, while the wall clock only measures. The summary goes to
 * stdout and errors to stderr.
 */
#include "app/HeadlessRun.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "app/FrameTimes.h"
#include "app/JsonText.h"
#include "app/ProcessStats.h"
#include "app/SaveProblemWatch.h"
#include "app/ScriptPlayer.h"
#include "app/SoakSamples.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/runtime/Runtime.h"
#include "game/autopilot/Autopilot.h"
#include "game/scenes/RunSummary.h"
#include "game/scenes/StateHash.h"
#include "game/ui/RunTotals.h"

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
    // The exit code that Usage gives for wrong arguments.
    return 2;
  }
  // Told on stderr, not on the screen: a headless run makes no objects besides the game's.
  SaveProblemWatch saveProblem;
  saveProblem.Check();

  SoakSamples samples;
  if (!options.samplesFile.empty()) {
    std::string error;
    if (!samples.Open(options.samplesFile, error)) {
      std::fprintf(stderr, "switchyard: %s\n", error.c_str());
      return 2;
    }
  }
  std::optional<game::autopilot::Autopilot> pilot;
  if (options.autopilot)
    pilot.emplace(game::autopilot::AutopilotSettings{.continues = options.autopilotContinues});

  using Clock = std::chrono::steady_clock;
  const auto wallStart = Clock::now();
  const double frameSeconds = 1.0 / options.frameRate;
  // Rounded to whole frames: 0.02 seconds at 60 frames per second is 1.2, so one frame runs.
  const long long frames = std::llround(options.seconds * options.frameRate);
  FrameTimes frameTimes(static_cast<std::size_t>(std::max(frames, 0LL)));
  ScriptPlayer player(script);
  // From the process's start to the end of its first frame, when input is first taken.
  double firstFrameSeconds = -1;
  long long frame = 0;
  // A quit request ends the run early; `frame` then holds the number of frames completed, which
  // the summary reports instead of the number asked for.
  for (; frame < frames && !engine::Application::quitRequested(); ++frame) {
    // Multiplied out from the frame number, so that rounding errors do not add up. This is the
    // time at which the frame starts; `simulated` below is the time at which it ends.
    player.QueueDue(frame * frameSeconds);
    if (pilot) pilot->BeforeFrame(frameSeconds);
    // Our frame alone: the autopilot's thinking and the figures are outside it.
    const auto frameStart = Clock::now();
    runtime.RunFrame(frameSeconds);
    const double micros = std::chrono::duration<double, std::micro>(Clock::now() - frameStart).count();
    frameTimes.Add(micros);
    if (frame == 0) firstFrameSeconds = SecondsSinceProcessStart();
    saveProblem.Check();
    const double simulated = static_cast<double>(frame + 1) * frameSeconds;
    samples.AfterFrame(simulated, micros, game::RunTotals::runs());
  }
  const double wallSeconds = std::chrono::duration<double>(Clock::now() - wallStart).count();

  std::string json =
      "{\"frames\":" + std::to_string(frame) + ",\"simulatedSeconds\":" + JsonNumber(frame * frameSeconds) +
      ",\"wallSeconds\":" + JsonNumber(wallSeconds) + ",\"scene\":" + JsonString(runtime.scene().name());
  // The names are quoted here but the values go in as they are, so they must already be JSON text.
  for (const auto& [name, value] : game::RunSummaryFields())
    json.append(",").append(JsonString(name)).append(":").append(value);
  json.append(",\"frameMicrosMedian\":").append(JsonNumber(frameTimes.Quantile(0.5)));
  json.append(",\"frameMicrosP99\":").append(JsonNumber(frameTimes.Quantile(0.99)));
  json.append(",\"stateHash\":").append(JsonString(game::StateHashText(game::StateHash())));
  // Left out when no frame ran, as with --seconds 0.
  if (firstFrameSeconds >= 0) json.append(",\"firstFrameSeconds\":").append(JsonNumber(firstFrameSeconds));
  if (pilot) {
    json.append(",\"autopilot\":{\"decisions\":").append(std::to_string(pilot->decisions()));
    json.append(",\"swipes\":").append(std::to_string(pilot->swipes())).append("}");
  }
  json += "}";
  std::printf("%s\n", json.c_str());
  return 0;
}

}  // namespace app
