#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

/// One sound that began to be heard.
struct PlayedSound {
  std::string clip{};
  float pitch = 1;
  /// Unscaled seconds since the runtime started, of the frame in which it was first heard.
  double time = 0;
};

/// The backend with no device: plays nothing and records each sound once, when it is first heard,
/// so that tests can assert on what played.
class NullAudioBackend final : public AudioBackend {
 public:
  NullAudioBackend();
  void Mix(std::span<const AudioVoice> voices, float seconds) override;

  const std::vector<PlayedSound>& played() const { return played_; }
  void Clear() { played_.clear(); }

 private:
  std::vector<PlayedSound> played_{};
};

}  // namespace engine
