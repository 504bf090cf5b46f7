#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {

namespace {
struct Sinks {
  std::mutex mutex;
  std::FILE* file = nullptr;
  bool echo = false;
  bool capturing = false;
  std::vector<std::string> lines;
};
Sinks& sinks() {
  static Sinks s;
  return s;
}
}  // namespace

void Log::Write(std::string_view line) {
  Sinks& s = sinks();
  std::lock_guard lock(s.mutex);
  if (s.file) {
    std::fwrite(line.data(), 1, line.size(), s.file);
    std::fputc('\n', s.file);
    std::fflush(s.file);  // a killed process keeps every line it wrote
  }
  if (s.echo) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  if (s.capturing) s.lines.emplace_back(line);
}

bool Log::OpenFile(const std::filesystem::path& path) {
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  std::FILE* f = std::fopen(path.c_str(), "a");
  Sinks& s = sinks();
  std::lock_guard lock(s.mutex);
  if (s.file) std::fclose(s.file);
  s.file = f;
  return f != nullptr;
}

void Log::CloseFile() {
  Sinks& s = sinks();
  std::lock_guard lock(s.mutex);
  if (s.file) std::fclose(s.file);
  s.file = nullptr;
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
