#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Prefab.h"
#include "engine/routine/Routine.h"

namespace engine {
class AnimatorController;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace game {

/// The distance levels' controller (levels 0–3, 10–13, 20–23): once the run's distance reaches the
/// level's target a finish gate is placed ahead of the runner, and running through it completes the
/// level. Meanwhile flying chasers come, announced by lightning, and drop obstacles onto the track.
/// Its object is hidden unless the level director chose a distance level.
class DistanceLevelManager : public engine::Behaviour {
 public:
  /// The finish gate is placed this far ahead of the runner.
  static constexpr float kGateAhead = 100;
  /// A chaser spawner waits this long between its checks, and after a chaser before the next wait.
  static constexpr float kSpawnerWait = 20;
  static constexpr float kAfterChaser = 10;

  /// Target distance in metres per stored level (30 entries; only the distance levels' are read).
  /// Its length is where the level index wraps to 0.
  std::vector<int> Distance;
  /// The level's goal on the instruction panel.
  engine::Handle<engine::Text> instructionText;
  /// The runner.
  engine::Handle<engine::Transform> player;
  /// The finish gate, carrying an EndPoint trigger.
  engine::Prefab endDoor;
  /// The completion banner and its text.
  engine::Handle<engine::GameObject> distanceLevelCompletePanel;
  engine::Handle<engine::Text> levelCompleteText;
  /// Given to the runner's character model at the finish.
  std::shared_ptr<const engine::AnimatorController> celebrationAnimator;
  /// The chaser that follows the runner; hidden at the finish.
  engine::Handle<engine::GameObject> Police;
  /// The finish gate has been placed in this visit.
  bool door = false;
  /// The flying chasers of levels 0–3, 10–13 and 20–23.
  engine::Prefab scaryTeacher, siron, monsterMain;
  /// The flying chaser created last.
  engine::Handle<engine::GameObject> obj;
  /// The camera the lightning rolls, the light it flickers and the lightning's own visuals.
  engine::Handle<engine::Transform> cameraTransform;
  engine::Handle<engine::GameObject> dLight, huwaiLighting;

  /// Start of the level: the instruction, the gate not yet placed, the level's chaser spawner.
  void OnEnable() override;
  /// The target test.
  void Update() override;

  /// The runner entered the finish gate.
  void LevelComplete();

  /// The chaser spawners: every kSpawnerWait s, while a run is played, lightning and then a chaser.
  engine::Routine ScaryTeacherGenerate();
  engine::Routine SironGenerate();
  engine::Routine MonsterGenerate();
  /// Lightning: five cycles of the light flickering and the camera rolling, 2.5 s in all.
  engine::Routine CameraShakeEffect();
  /// The finish: the runner stops and celebrates, the level advances, the banner shows, and the
  /// run's end follows (results, coins banked, replay into the next level).
  engine::Routine WaitLevelComplete();

 private:
  engine::Routine Spawner(const engine::Prefab* chaser);
  /// The stored level, and whether Distance has an entry for it.
  static int StoredLevel();
  bool HasTarget(int level) const;

  /// The finish has begun; a second entry into the gate changes nothing.
  bool finishing_ = false;
};

}  // namespace game
