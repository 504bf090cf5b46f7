#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace game {

/// Plays one clip picked at random from `clips` on its object's audio source whenever it is enabled.
/// It does not ask the sound setting; the listener pause of sound-off silences it.
class RandomSound : public engine::Behaviour {
 public:
  std::vector<std::shared_ptr<const engine::AudioClip>> clips;

  void OnEnable() override;
};

}  // namespace game
