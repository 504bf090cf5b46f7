#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/Material.h"
#include "engine/routine/Routine.h"

namespace engine {
class GameObject;
}

namespace game {

/// The level director of the play scene. Before its first frame it switches on the controller of
/// the stored level's kind (campaign) or starts the scenery cycle (endless run), and puts the stored
/// level's texture set on the three environment materials. The stored mode and level are read once:
/// changing them takes effect at the next load of the scene.
class LevelManager : public engine::Behaviour {
 public:
  /// Scaled seconds between two texture sets of the endless run's cycle.
  static constexpr float kCycleSeconds = 60;

  /// The objects carrying the three level controllers, hidden while the scene starts; one is shown.
  engine::Handle<engine::GameObject> DistanceLevelManager, RescueLevelManager, MonsterLevelManager;
  /// The three shared environment materials: the ground, the buildings, the trees.
  std::shared_ptr<engine::Material> floorMaterial, cubewarldMaterial, forestMaterial;
  /// Entry i of each is texture set i; the three have the same length.
  std::vector<engine::TextureRef> floorTexture, cubewarldTexture, forestTexture;
  /// The set the endless run's cycle puts on next.
  int index = 0;

  void Start() override;

  /// The endless run's cycle: every kCycleSeconds the next set, from set 0, wrapping at the end of
  /// floorTexture.
  engine::Routine ChangeTextureWithTime();

 private:
  /// Puts texture set `set` on the three materials; a set beyond an array is skipped with a log line.
  void ApplySet(int set);
};

}  // namespace game
