#pragma once
#include <cstdio>
#include <string>

namespace engine {

/// While alive, whatever the process prints on stderr goes into a buffer; at the end each line goes
/// to the log after `source`. Wraps library calls that complain on stderr about what they cannot
/// find (ALSA with no sound card, Wayland with no display): the log keeps the detail, and the player
/// reads one clear line of ours instead. Never wrap a call that logs itself (--verbose echoes the log
/// on stderr).
class StderrCapture {
 public:
  explicit StderrCapture(std::string source);
  ~StderrCapture();
  StderrCapture(const StderrCapture&) = delete;
  StderrCapture& operator=(const StderrCapture&) = delete;

 private:
  std::string source_;
  std::FILE* buffer_ = nullptr;
  int saved_ = -1;  // the real stderr while captured
};

}  // namespace engine
