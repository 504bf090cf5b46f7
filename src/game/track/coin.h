#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"

namespace engine {
class Transform;
}

namespace game {

/// On coin templates: spins the coin's model and removes the coin once a run has ended.
class coin : public engine::Behaviour {
 public:
  /// Degrees per second about the vertical axis.
  static constexpr float kSpin = 150;

  void Start() override;
  /// Spins once the start delay is over; destroys the coin while no run is played and the runner
  /// is beyond z 10 (so coins vanish after a run, but not on the start screen).
  void Update() override;

 private:
  /// Waits 0 to 1 s, so that the coins of a row do not turn in step.
  engine::Routine StartSpinning();

  /// The child "rotaychidcoimian", the model that turns.
  engine::Handle<engine::Transform> model_;
  bool spinning_ = false;
};

}  // namespace game
