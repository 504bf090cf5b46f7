#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
}

namespace game {

/// The look of a UI element's animation: while the Animator on its object is enabled, the element
/// swells and shrinks once per pass of the animator's state; otherwise it keeps its rest size.
class UiPulse final : public engine::Behaviour {
 public:
  /// How far it swells: 0.08 is 8 % larger at the top of a pass.
  float amount = 0.08f;

  void Start() override;
  void LateUpdate() override;

 private:
  engine::Handle<engine::Animator> animator_;
};

}  // namespace game
