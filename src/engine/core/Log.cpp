#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace engine {

namespace {

struct Sinks {
  std::mutex mutex;
  std::FILE* file = nullptr;
  std::filesystem::path path;
  std::size_t fileBytes = 0;
  bool echo = false;
  bool fileFailed = false;  // a file was asked for and cannot be written: stderr stands in
  bool capturing = false;
  std::vector<std::string> lines;
};
Sinks& sinks() {
  static Sinks s;
  return s;
}

/// The longest start of `text` of at most `bytes` bytes that does not split a UTF-8 character.
std::string_view Utf8Prefix(std::string_view text, std::size_t bytes) {
  if (text.size() <= bytes) return text;
  while (bytes > 0 && (static_cast<unsigned char>(text[bytes]) & 0xc0) == 0x80)
    --bytes;
  return text.substr(0, bytes);
}

void AppendCut(std::string& out, std::string_view text, std::size_t bytes) {
  if (text.size() <= bytes) {
    out += text;
    return;
  }
  out += Utf8Prefix(text, bytes);
  out += "...(" + std::to_string(text.size()) + " bytes)";
}

/// Opens the file for appending, first rolling it over to FILE.1 when asked or when it is already
/// full. Mutex held.
void OpenLocked(Sinks& s, bool rollOver) {
  std::error_code ec;
  if (rollOver || (std::filesystem::file_size(s.path, ec) >= Log::kMaxFileBytes && !ec)) {
    std::filesystem::rename(s.path, s.path.string() + ".1", ec);
  }
  s.file = std::fopen(s.path.c_str(), "a");
  s.fileBytes = 0;
  if (s.file) {
    std::fseek(s.file, 0, SEEK_END);
    const long at = std::ftell(s.file);
    s.fileBytes = at > 0 ? static_cast<std::size_t>(at) : 0;
  }
  s.fileFailed = s.file == nullptr;
}

}  // namespace

std::string Log::Shorten(std::string_view line) {
  std::string out;
  out.reserve(std::min(line.size(), kMaxLineBytes + 2 * kMaxQuotedBytes));
  std::size_t at = 0;
  while (at < line.size()) {
    const std::size_t open = line.find('"', at);
    if (open == std::string_view::npos) {
      out += line.substr(at);
      break;
    }
    out += line.substr(at, open + 1 - at);
    const std::size_t close = line.find('"', open + 1);
    // An unclosed quote runs to the end of the line.
    const std::size_t end = close == std::string_view::npos ? line.size() : close;
    AppendCut(out, line.substr(open + 1, end - open - 1), kMaxQuotedBytes);
    if (close == std::string_view::npos) break;
    out += '"';
    at = close + 1;
  }
  if (out.size() <= kMaxLineBytes) return out;
  std::string cut;
  AppendCut(cut, out, kMaxLineBytes);
  return cut;
}

void Log::Write(std::string_view line) {
  // Short lines are written as they are; only long ones can hold something to cut.
  const std::string shortened = line.size() > kMaxQuotedBytes ? Shorten(line) : std::string();
  if (!shortened.empty()) line = shortened;
  Sinks& s = sinks();
  std::lock_guard lock(s.mutex);
  if (s.file && s.fileBytes + line.size() + 1 > kMaxFileBytes) {
    std::fclose(s.file);
    s.file = nullptr;
    OpenLocked(s, true);
  }
  if (s.file) {
    std::fwrite(line.data(), 1, line.size(), s.file);
    std::fputc('\n', s.file);
    std::fflush(s.file);  // a killed process keeps every line it wrote
    s.fileBytes += line.size() + 1;
  }
  if (s.echo || s.fileFailed) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  if (s.capturing) s.lines.emplace_back(line);
}

bool Log::OpenFile(const std::filesystem::path& path) {
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  Sinks& s = sinks();
  std::lock_guard lock(s.mutex);
  if (s.file) std::fclose(s.file);
  s.path = path;
  OpenLocked(s, false);
  return s.file != nullptr;
}

void Log::CloseFile() {
  Sinks& s = sinks();
  std::lock_guard lock(s.mutex);
  if (s.file) std::fclose(s.file);
  s.file = nullptr;
  s.fileFailed = false;
}

void Log::SetEcho(bool toStderr) {
  Sinks& s = sinks();
  std::lock_guard lock(s.mutex);
  s.echo = toStderr;
}

void Log::StartCapture() {
  Sinks& s = sinks();
  std::lock_guard lock(s.mutex);
  s.capturing = true;
  s.lines.clear();
}

void Log::StopCapture() {
  Sinks& s = sinks();
  std::lock_guard lock(s.mutex);
  s.capturing = false;
  s.lines.clear();
}

std::vector<std::string> Log::captured() {
  Sinks& s = sinks();
  std::lock_guard lock(s.mutex);
  return s.lines;
}

bool Log::Contains(std::string_view text) {
  Sinks& s = sinks();
  std::lock_guard lock(s.mutex);
  for (const std::string& line : s.lines) {
    if (line.find(text) != std::string::npos) return true;
  }
  return false;
}

}  // namespace engine
