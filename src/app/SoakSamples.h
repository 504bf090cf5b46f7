#pragma once
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/FrameTimes.h"

namespace app {

/// The figures of a long headless run, one line of JSON per simulated minute, so that a soak can show
/// that live objects, memory and frame cost stay flat:
///
///   {"minute":3,"liveObjects":1034,"residentKB":81234,"frameMicrosMedian":21.5,"frameMicrosP99":60.2,
///    "frameMicrosWorst":310.0,"runnerZ":2811.3,"deaths":1,"runs":2}
class SoakSamples {
 public:
  SoakSamples();
  ~SoakSamples();
  SoakSamples(const SoakSamples&) = delete;
  SoakSamples& operator=(const SoakSamples&) = delete;

  /// False, with a reason in `error`, when the file cannot be written.
  bool Open(const std::filesystem::path& path, std::string& error);
  /// Records a frame that cost `micros` and ended at `simulatedSeconds`; writes a line when it ends a
  /// minute. `runs` counts the runs started so far (restarts and replays included).
  void AfterFrame(double simulatedSeconds, double micros, int runs);

 private:
  std::FILE* file_ = nullptr;
  FrameTimes minute_;
  double worst_ = 0;
  int written_ = 0;
};

}  // namespace app
