#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Transform;
}

namespace game {

/// Moves the chaser along with its target (the runner), `distance` behind it.
class folow : public engine::Behaviour {
 public:
  /// Closing distance, counted down by the chaser's routines; 7 at program start, 10 before the
  /// first frame.
  static float distance;
  /// Sideways offset.
  static float height1;

  engine::Handle<engine::Transform> target;
  /// Height offset and the height and sideways smoothing rates.
  float height = 0;
  float heightDamping = 2;
  float heightDamping1 = 2;

  void Start() override;
  void Update() override;
};

}  // namespace game
