#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Transform;
}

namespace game {

/// The new-high-score stage: it slides backwards along its own forward axis, 1 unit per second,
/// until it is within 1 of its resting point.
class NewHighscore : public engine::Behaviour {
 public:
  /// The single instance; set before its first frame.
  static engine::Handle<NewHighscore> newhigh;

  engine::Handle<engine::Transform> getnewPosition;

  void Start() override;
  void Update() override;
  /// Moves it 0.6 forward again, to slide in once more.
  void backtotranform();
};

}  // namespace game
