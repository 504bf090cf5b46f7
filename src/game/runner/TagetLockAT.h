#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Transform;
}

namespace game {

/// Moves its object smoothly after a followed object: the camera's look target.
class TagetLockAT : public engine::Behaviour {
 public:
  engine::Handle<engine::Transform> TAGETPLAYER;
  /// Height and sideways offsets from the followed object.
  float height = 0;
  float height1 = 0;
  /// Height and sideways smoothing rates.
  float heightDamping = 2;
  float heightDamping1 = 2;

  void Update() override;
};

}  // namespace game
