#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// What the game asks of the application: frame rate, quitting, opening a link, the device's memory
/// and the folder where it keeps its data. The platform layer plugs in the URL opener.
class Application {
 public:
  /// Frames per second the window loop aims for; -1 means the display's rate.
  static int targetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);

  /// Ends the loop after this frame; the settings store commits on the way out.
  static void Quit();
  static bool quitRequested();

  /// Opens a link in the system browser (headless: logged and remembered).
  static void OpenURL(std::string_view url);
  static const std::string& lastOpenedUrl();
  static void SetUrlOpener(std::function<void(std::string_view)> opener);

  /// Physical memory in megabytes (from the OS unless overridden, as tests do).
  static int systemMemorySize();
  static void OverrideSystemMemorySize(int megabytes);

  /// Folder of the settings store and the log.
  static const std::filesystem::path& dataPath();
  static void SetDataPath(std::filesystem::path path);
  /// $XDG_DATA_HOME/switchyard, or ~/.local/share/switchyard.
  static std::filesystem::path DefaultDataPath();

 private:
  friend class Runtime;
  static void Reset();
};

/// Size of the screen (window or headless surface) in pixels.
class Screen {
 public:
  static int width();
  static int height();
  static void SetSize(int width, int height);

  /// The screen is kept from dimming and sleeping while the game runs (set by the game; the window
  /// applies it).
  static bool neverSleep();
  static void SetNeverSleep(bool never);
};

}  // namespace engine
