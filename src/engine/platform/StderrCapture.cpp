/*
 * Points the stderr descriptor at a temporary file, then restores it and replays the file to the
 * log.
 */
#include "engine/platform/StderrCapture.h"

#include <unistd.h>

#include <utility>

#include "engine/core/Log.h"

namespace engine {

StderrCapture::StderrCapture(std::string source) : source_(std::move(source)) {
  // Text buffered earlier must reach the real stderr, not the capture.
  std::fflush(stderr);
  buffer_ = std::tmpfile();
  if (buffer_) saved_ = dup(STDERR_FILENO);
  if (saved_ >= 0 && dup2(fileno(buffer_), STDERR_FILENO) >= 0) return;
  // Nothing to capture into: the noise stays on stderr.
  if (saved_ >= 0) close(saved_);
  if (buffer_) std::fclose(buffer_);
  saved_ = -1;
  buffer_ = nullptr;
}

StderrCapture::~StderrCapture() {
  if (!buffer_) return;
  std::fflush(stderr);
  // Restored before logging, so lines echoed on stderr stay out of the file being read.
  dup2(saved_, STDERR_FILENO);
  close(saved_);
  std::rewind(buffer_);
  std::string line;
  for (int c = std::fgetc(buffer_);; c = std::fgetc(buffer_)) {
    // End of file also closes a last line without a newline.
    if (c == EOF || c == '\n') {
      if (!line.empty()) Log::Write(source_ + ": " + line);
      line.clear();
      if (c == EOF) break;
    } else {
      line += static_cast<char>(c);
    }
  }
  std::fclose(buffer_);
}

}  // namespace engine
