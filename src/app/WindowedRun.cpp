#include "app/WindowedRun.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include "app/ProcessStats.h"
#include "app/SaveProblemNotice.h"
#include "app/ScriptPlayer.h"
#include "engine/core/Log.h"
#include "engine/platform/SdlAudioDevice.h"
#include "engine/platform/SystemBrowser.h"
#include "engine/platform/Window.h"
#include "engine/platform/WindowLoop.h"
#include "engine/runtime/Runtime.h"
#include "game/autopilot/Autopilot.h"

#if defined(__EMSCRIPTEN__)
#include "engine/platform/BrowserLoop.h"
#endif

namespace app {

int RunWindowed(const CommandLine& options, std::vector<engine::SceneEntry> buildList,
                std::vector<ScriptEvent> script) {
  engine::WindowSettings windowSettings;
  windowSettings.width = options.width;
  windowSettings.height = options.height;
  // A screenshot run steps a fixed time per frame; waiting for the display would only slow it.
  windowSettings.vsync = options.screenshot.empty();
  windowSettings.offscreenAllowed = !options.screenshot.empty();
  std::string failure;
  auto window = engine::Window::Open(windowSettings, &failure);
  if (!window) {
    std::fprintf(stderr, "switchyard: %s; --headless runs without one\n", failure.c_str());
    return 3;
  }
  engine::RuntimeSettings settings;
  settings.buildList = std::move(buildList);
  settings.dataPath = options.dataDir;
  settings.seed = options.seed;
  settings.screenWidth = window->pixelWidth();
  settings.screenHeight = window->pixelHeight();
  engine::Runtime runtime(std::move(settings));
  // A screenshot is a picture: no one listens, and a sound card would only add start-up time; nor
  // does a scripted picture open a browser.
  [[maybe_unused]] engine::SdlAudioDevice* sound = nullptr;  // the browser stops it while hidden
  if (options.screenshot.empty()) {
    engine::UseSystemBrowser();
    auto device = engine::SdlAudioDevice::Open();
    if (!device) std::fprintf(stderr, "switchyard: no sound device (see the log); playing silently\n");
    sound = device.get();
    runtime.audio().SetBackend(std::move(device));
  }
  const int first = options.scene.empty() ? 0 : runtime.sceneManager().IndexOf(options.scene);
  if (!runtime.LoadFirstScene(first)) {
    std::fprintf(stderr, "switchyard: no scene named '%s'\n", options.scene.c_str());
    return 2;
  }
  SaveProblemNotice::Create(runtime.scene());
  engine::WindowLoop loop(runtime, *window);
  engine::WindowLoopOptions loopOptions;
  loopOptions.screenshot = options.screenshot;
  loopOptions.screenshotAt = options.screenshotAt;
  ScriptPlayer player(std::move(script));
  std::optional<game::autopilot::Autopilot> pilot;
  if (options.autopilot)
    pilot.emplace(game::autopilot::AutopilotSettings{.continues = options.autopilotContinues});
  int frames = 0;
  double last = 0;
  loopOptions.beforeFrame = [&](double seconds) {
    // The first frame has been drawn: the game takes input from here on.
    if (++frames == 2 && SecondsSinceProcessStart() >= 0) {
      engine::Log::Write("First interactive frame " + std::to_string(SecondsSinceProcessStart()) +
                         " s after the process started");
    }
    player.QueueDue(seconds);
    // The coming frame is taken to last as long as the one before it.
    const double frameSeconds = frames == 1 ? 1.0 / 60 : std::clamp(seconds - last, 1e-3, 0.1);
    last = seconds;
    if (pilot) pilot->BeforeFrame(frameSeconds);
  };
#if defined(__EMSCRIPTEN__)
  // The page calls the frames; this never returns, so everything above lives on.
  engine::BrowserLoop(loop, runtime, sound, loopOptions.beforeFrame).Run();
#endif
  return loop.Run(loopOptions);
}

void TellPlayer(const std::string& title, const std::string& message) {
  // With no display this fails at once, which is fine: stderr has said it already.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

}  // namespace app
