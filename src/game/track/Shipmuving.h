#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Transform;
}

namespace game {

/// The moving train: its moving part drives towards the runner at 10 units per second while the
/// runner is near, and comes back to the train's anchor once the runner has passed, and whenever
/// the train is shown again for a new placement of its group.
class Shipmuving : public engine::Behaviour {
 public:
  /// Activity window: from this far before the train ...
  static constexpr float kLead = 50;
  /// ... to this far past it.
  static constexpr float kTail = 80;
  /// Speed of the moving part towards the runner, units per second along its own -z.
  static constexpr float kSpeed = 10;
  /// The part goes back to the anchor while the runner is between these distances past the train
  /// and the part is at most kResetReach from it.
  static constexpr float kResetFrom = 78;
  static constexpr float kResetReach = 45;
  /// The run must be faster than this for the train to move (not during a revive's slow start).
  static constexpr float kMinRunSpeed = 10;

  /// The moving part: the child "tauchetdi".
  engine::Handle<engine::Transform> con;

  /// A recycled group shows its objects again before it moves them: the part comes home here, so a
  /// train placed again always starts from its anchor, whatever happened when it was last passed.
  void OnEnable() override;
  void Update() override;
};

}  // namespace game
