#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

/// What the command line asked for. Defaults are a windowed game from the first scene.
struct CommandLine {
  bool headless = false;
  bool help = false;
  bool verbose = false;
  /// Simulated seconds of a headless run.
  double seconds = 10;
  std::uint64_t seed = 1;
  std::filesystem::path dataDir;  // empty: the default data folder
  /// Frames per simulated second of a headless run (its fixed frame time is 1/frameRate).
  int frameRate = 60;
  std::filesystem::path logFile;  // empty: switchyard.log in the data folder
  std::filesystem::path scriptFile;
  int width = 540;
  int height = 960;
  std::string scene;  // empty: the first scene of the build list
  /// The autopilot plays; after a death it continues the run (instead of declining) when asked to.
  bool autopilot = false;
  bool autopilotContinues = false;
  /// Headless only: one line of JSON figures per simulated minute into this file.
  std::filesystem::path samplesFile;
  /// Windowed only: write this PNG after `screenshotAt` simulated seconds, then quit.
  std::filesystem::path screenshot;
  double screenshotAt = 0;
};

/// Parses argv; on a mistake returns nullopt and sets `error` to a one-line reason.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error);

/// The usage text printed for --help and after a mistake.
std::string Usage();

}  // namespace app
