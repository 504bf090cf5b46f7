#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"

namespace engine {
class Animator;
struct Avatar;
class GameObject;
}  // namespace engine

namespace game {

/// A level's chaser figure in the play scene: it shows the model of the stored level's kind (the
/// siren for distance levels, the granny for rescue levels, the monster for monster levels; none past
/// the campaign) and, once told to, runs after the runner at its pace for a few seconds and leaves.
/// The endless run shows the saved level's figure too.
class EnemyController : public engine::Behaviour {
 public:
  /// Seconds the figure runs before it leaves.
  static constexpr float kRunSeconds = 5;

  /// Its own animator, taken before its first frame; the flag "play" makes the figure run.
  engine::Handle<engine::Animator> animator;
  /// The three chaser models, hidden in the scene.
  engine::Handle<engine::GameObject> granny, siren, monster;
  /// The bodies the animator drives: the granny's (also the monster's) and the siren's.
  std::shared_ptr<const engine::Avatar> grannyAvatar, sirenAvatar;
  /// The figure is running.
  bool run = false;

  void Start() override;
  /// While running, it moves along its own forward axis at the runner's speed.
  void FixedUpdate() override;

  /// Starts the figure's short run (bound from the scene).
  void FollowEnemy();

 private:
  engine::Routine FollowWait();
};

}  // namespace game
