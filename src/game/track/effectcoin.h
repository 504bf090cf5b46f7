#pragma once
#include "engine/core/Behaviour.h"

namespace game {

/// The coin-pickup effect: gone 0.3 s after it appears; unless it is named "bum2" it plays its own
/// sound at the sound player's coin pitch while sound is on. Its audio source must not play on
/// awake.
class effectcoin : public engine::Behaviour {
 public:
  static constexpr float kLifetime = 0.3f;

  void Awake() override;
  void Start() override;
};

}  // namespace game
