/*
 * Keeps process-wide settings in one AppState and three screen variables behind static accessors.
 * Most setters only store a value, so a change takes effect when the code that depends on it next
 * reads it. Reset() starts over with a fresh AppState but keeps the URL opener and the screen
 * size.
 */
#include "engine/core/Application.h"

#include <cstdlib>
#include <fstream>

#include "engine/core/Log.h"

namespace engine {

namespace {
struct AppState {
  int targetFrameRate = -1;
  bool quit = false;
  std::string lastUrl;
  std::function<void(std::string_view)> urlOpener;
  int memoryOverride = 0;
  std::filesystem::path dataPath;
};
AppState app;
int screenWidth = 540;
int screenHeight = 960;
bool screenNeverSleeps = false;

int ReadMemoryMegabytes() {
  std::ifstream meminfo("/proc/meminfo");
  std::string key;
  long long kilobytes = 0;
  // Each line is read as a key and a number, and ignore() drops the rest of it. "MemTotal:
  // 16384000 kB" gives 16000. A file that cannot be opened or a line of another shape ends the
  // loop and leads to the fallback.
  while (meminfo >> key >> kilobytes) {
    if (key == "MemTotal:") return static_cast<int>(kilobytes / 1024);
    meminfo.ignore(256, '\n');
  }
  return 2048;  // unknown: a modest phone
}
}  // namespace

int Application::targetFrameRate() {
  return app.targetFrameRate;
}
void Application::SetTargetFrameRate(int framesPerSecond) {
  app.targetFrameRate = framesPerSecond;
}
void Application::Quit() {
  app.quit = true;
}
bool Application::quitRequested() {
  return app.quit;
}

void Application::OpenURL(std::string_view url) {
  // Stored before the opener runs, so lastOpenedUrl() is already current inside it.
  app.lastUrl = std::string(url);
  if (app.urlOpener) {
    app.urlOpener(url);
  } else {
    Log::Write("Open URL: " + app.lastUrl);
  }
}

const std::string& Application::lastOpenedUrl() {
  return app.lastUrl;
}
void Application::SetUrlOpener(std::function<void(std::string_view)> opener) {
  app.urlOpener = std::move(opener);
}

int Application::systemMemorySize() {
  // An override of 0 or less brings back the OS value, which is read once, on the first call that
  // needs it.
  if (app.memoryOverride > 0) return app.memoryOverride;
  static const int fromOs = ReadMemoryMegabytes();
  return fromOs;
}

void Application::OverrideSystemMemorySize(int megabytes) {
  app.memoryOverride = megabytes;
}

const std::filesystem::path& Application::dataPath() {
  return app.dataPath;
}
void Application::SetDataPath(std::filesystem::path path) {
  app.dataPath = std::move(path);
}

std::filesystem::path Application::DefaultDataPath() {
  // An empty variable counts as unset. With only HOME=/home/u the result is
  // /home/u/.local/share/switchyard; with neither variable it is a folder under the current
  // directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::filesystem::path(xdg) / "switchyard";
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local" / "share" / "switchyard";
  }
  return std::filesystem::current_path() / "switchyard-data";
}

void Application::Reset() {
  // Moved out first, because the assignment below replaces every member.
  auto opener = std::move(app.urlOpener);
  app = AppState{};
  app.urlOpener = std::move(opener);  // the platform's, installed once per process
  screenNeverSleeps = false;
}

int Screen::width() {
  return screenWidth;
}
int Screen::height() {
  return screenHeight;
}
void Screen::SetSize(int width, int height) {
  screenWidth = width;
  screenHeight = height;
}
bool Screen::neverSleep() {
  return screenNeverSleeps;
}
void Screen::SetNeverSleep(bool never) {
  screenNeverSleeps = never;
}

}  // namespace engine
