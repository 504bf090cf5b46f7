#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace game {

/// A blinking lamp on a power pole: its light, the child "cd", changes every 0.5 s.
class Cotdien : public engine::Behaviour {
 public:
  static constexpr float kHalfPeriod = 0.5f;

  engine::Handle<engine::GameObject> Child;
  /// Seconds since the last change.
  float time = 0;
  /// The light comes on at the next change.
  bool onoff = false;

  void Start() override;
  void Update() override;
};

}  // namespace game
