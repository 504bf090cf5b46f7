#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"

namespace engine {
class Animator;
}

namespace game {

/// The splash scene's timer: after a moment it plays the splash animation, and when that is over
/// the second scene of the build list (the main menu) loads.
class SplashScreen : public engine::Behaviour {
 public:
  /// Seconds before the animation starts.
  static constexpr float kDelay = 0.5f;

  /// The splash animation, disabled until it plays.
  engine::Handle<engine::Animator> Splash;
  /// Seconds the animation plays.
  float SceneTime = 3.5f;

  void Start() override;

 private:
  engine::Routine Play();
};

}  // namespace game
