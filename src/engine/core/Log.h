#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Plain-text diagnostic lines: to a log file, to stderr when asked (--verbose) or when the log
/// file cannot be opened, and to an in-memory capture that tests read. Safe to call from any thread.
///
/// A line keeps its words but not whole values: a quoted value ("...") longer than kMaxQuotedBytes
/// is cut, and so is a line longer than kMaxLineBytes, each saying how long it was. The file is
/// kept under kMaxFileBytes by rolling it over to FILE.1, which replaces the previous one.
class Log {
 public:
  static constexpr std::size_t kMaxQuotedBytes = 200;
  static constexpr std::size_t kMaxLineBytes = 2000;
  static constexpr std::size_t kMaxFileBytes = 1 << 20;

  static void Write(std::string_view line);

  /// Appends to `path` (created with its folders). Returns false, and sends the lines to stderr
  /// instead, when the file cannot be opened.
  static bool OpenFile(const std::filesystem::path& path);
  static void CloseFile();
  static void SetEcho(bool toStderr);

  static void StartCapture();
  static void StopCapture();
  static std::vector<std::string> captured();
  /// True when some captured line contains `text`.
  static bool Contains(std::string_view text);

  /// `line` as it is written: long quoted values and long lines cut.
  static std::string Shorten(std::string_view line);
};

}  // namespace engine
