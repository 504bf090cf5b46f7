#pragma once
#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace game {

/// The game's synthesised sounds as clips, made the first time each is asked for and shared after.
class SoundClips {
 public:
  /// The clip of that name; an empty clip for a name the synthesiser does not know.
  static std::shared_ptr<const engine::AudioClip> Get(std::string_view name);
};

}  // namespace game
