#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Plain-text diagnostic lines: to a log file, to stderr when asked (--verbose), and to an
/// in-memory capture that tests read. Safe to call from any thread.
class Log {
 public:
  static void Write(std::string_view line);

  /// Appends to `path` (created with its folders). Returns false, and keeps logging elsewhere, when
  /// the file cannot be opened.
  static bool OpenFile(const std::filesystem::path& path);
  static void CloseFile();
  static void SetEcho(bool toStderr);

  static void StartCapture();
  static void StopCapture();
  static std::vector<std::string> captured();
  /// True when some captured line contains `text`.
  static bool Contains(std::string_view text);
};

}  // namespace engine
