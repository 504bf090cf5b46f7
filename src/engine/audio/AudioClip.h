#pragma once
#include <string>
#include <vector>

namespace engine {

/// A sound: mono samples in [-1, 1] at a sample rate. Clips are synthesised at start-up and shared
/// between sources as std::shared_ptr<const AudioClip>.
struct AudioClip {
  std::string name{};
  /// Samples per second.
  int sampleRate = 44100;
  std::vector<float> samples{};

  /// Seconds of sound; 0 for an empty clip or a sample rate that is not positive.
  double length() const { return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0; }
};

}  // namespace engine
