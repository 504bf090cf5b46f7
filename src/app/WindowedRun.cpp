#include "app/WindowedRun.h"

#include <SDL.h>

#include <cstdio>
#include <utility>

#include "app/SaveProblemNotice.h"
#include "app/ScriptPlayer.h"
#include "engine/platform/SdlAudioDevice.h"
#include "engine/platform/Window.h"
#include "engine/platform/WindowLoop.h"
#include "engine/runtime/Runtime.h"

namespace app {

int RunWindowed(const CommandLine& options, std::vector<engine::SceneEntry> buildList,
                std::vector<ScriptEvent> script) {
  engine::WindowSettings windowSettings;
  windowSettings.width = options.width;
  windowSettings.height = options.height;
  // A screenshot run steps a fixed time per frame; waiting for the display would only slow it.
  windowSettings.vsync = options.screenshot.empty();
  auto window = engine::Window::Open(windowSettings);
  if (!window) {
    std::fprintf(stderr, "switchyard: cannot open a window (see the log); --headless runs without one\n");
    return 3;
  }
  // With no display SDL falls back to drawing into memory: a game nobody can see would run forever.
  if (window->offscreen() && options.screenshot.empty()) {
    std::fprintf(stderr, "switchyard: no display to show a window on; --headless runs without one\n");
    return 3;
  }
  engine::RuntimeSettings settings;
  settings.buildList = std::move(buildList);
  settings.dataPath = options.dataDir;
  settings.seed = options.seed;
  settings.screenWidth = window->pixelWidth();
  settings.screenHeight = window->pixelHeight();
  engine::Runtime runtime(std::move(settings));
  // A screenshot is a picture: no one listens, and a sound card would only add start-up time.
  if (options.screenshot.empty()) runtime.audio().SetBackend(engine::SdlAudioDevice::Open());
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
  loopOptions.beforeFrame = [&player](double seconds) { player.QueueDue(seconds); };
  return loop.Run(loopOptions);
}

void TellPlayer(const std::string& title, const std::string& message) {
  // With no display this fails at once, which is fine: stderr has said it already.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

}  // namespace app
