#include "game/modes/EndPoint.h"

#include <array>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "game/modes/DistanceLevelManager.h"

namespace game {

namespace {

/// What stands in the runner's way: the deadly fronts and the stumbling sides of barriers, bridges
/// and trains, and a train's roof. The ground ("wall"), the zones, pickups, the runner's own parts and
/// its travelling volumes (untagged) and the chaser are none of these.
constexpr std::array<std::string_view, 7> kInTheWay = {"die",       "newdie", "ship",    "shipnotdie",
                                                       "thanhchan", "cau",    "headship"};

bool InTheWay(std::string_view tag) {
  for (std::string_view obstacle : kInTheWay) {
    if (tag == obstacle) return true;
  }
  return false;
}

}  // namespace

void EndPoint::OnTriggerEnter(const engine::Collision& other) {
  engine::GameObject* entering = other.gameObject.get();
  if (!entering) return;
  if (entering->CompareTag("Player")) {
    if (auto* level = gameObject().scene().FindObjectOfType<DistanceLevelManager>()) {
      level->LevelComplete();
    } else {
      engine::Log::Write("EndPoint: no distance level to complete");
    }
    engine::Destroy(gameObject());
    return;
  }
  // The whole obstacle goes (its model with its colliders): obstacles and trains stand at the root.
  if (InTheWay(entering->tag)) entering->transform().root().gameObject().SetActive(false);
}

}  // namespace game
