#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// Synthesises every sound the game names, at start-up, from oscillators, noise and envelopes.
/// Mono floats in [-1, 1] at kSampleRate.
class SoundSynth {
 public:
  static constexpr int kSampleRate = 22050;

  /// The names the sound player looks its children up by, plus the level sounds.
  static const std::vector<std::string>& Names();
  /// The samples of one sound; empty for a name it does not know.
  static std::vector<float> Make(std::string_view name);
  /// Whether the sound is meant to loop (the music).
  static bool Loops(std::string_view name);
};

}  // namespace game
