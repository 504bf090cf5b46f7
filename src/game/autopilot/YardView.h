#pragma once
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Collider;
class GameObject;
class Scene;
}  // namespace engine

namespace game::autopilot {

/// What touching a solid does to the runner.
enum class SolidKind : std::uint8_t {
  /// "die", "newdie": the run ends (a hoverboard is lost instead).
  Deadly,
  /// Train, barrier and bridge sides: a lane change stumbles back.
  Side,
  /// Anything else that stands in the way, a train's roof among them.
  Other,
};

/// A solid collider as a box in world space, heights measured from the ground's top.
struct Solid {
  engine::Vec3 min{0.0f};
  engine::Vec3 max{0.0f};
  /// Units per scaled second along z (a train driving at the runner is negative).
  float vz = 0;
  /// A solid at rest that starts at `vz` once the runner passes this z; -infinity: it moves already
  /// (or never).
  float startZ = -std::numeric_limits<float>::infinity();
  SolidKind kind = SolidKind::Other;
};

/// A pickup's volume as a sphere (heights from the ground's top) and what taking it is worth.
struct Pickup {
  engine::Vec3 at{0.0f};
  float radius = 0;
  float value = 0;
  /// The last coin of a jetpack's trail: the flight ends there, and the pace is `speedAfter` from
  /// then on (0: unchanged).
  bool endsFlight = false;
  float speedAfter = 0;
};

/// The yard as the autopilot sees it: every active collider near the runner, sorted into solids
/// (with their speeds: a train driving at the runner is seen moving from one look to the next) and
/// pickups. It reads the scene and changes nothing. The lists are kept between looks, so that looking
/// allocates nothing once they have grown.
class YardView {
 public:
  /// Looks at the scene's roots whose z lies between `fromZ` and `toZ` (with room for a train's
  /// length), leaving out the subtree of `runner`. `now` is the scaled time of the look.
  void Observe(const engine::Scene& scene, const engine::GameObject* runner, float fromZ, float toZ,
               double now);
  /// Adds the active colliders of `object` and its children, at rest (for a test's own yard).
  void Add(const engine::GameObject& object);
  void Clear();

  const std::vector<Solid>& solids() const { return solids_; }
  const std::vector<Pickup>& pickups() const { return pickups_; }

  static SolidKind KindOf(std::string_view tag);
  /// 0 for a trigger that is no pickup.
  static float ValueOf(std::string_view tag);

 private:
  struct Seen {
    const engine::Collider* collider;  // identity only, never followed
    float z;
  };
  void AddTree(const engine::GameObject& object, float startVz, float startZ);
  void AddCollider(const engine::Collider& collider, const engine::GameObject& owner, float startVz,
                   float startZ);
  /// The collider's speed along z from its z at the last look; 0 when unseen or when it jumped (a
  /// pooled group placed anew).
  float SpeedOf(const engine::Collider& collider, float z) const;

  std::vector<Solid> solids_;
  std::vector<Pickup> pickups_;
  std::vector<Seen> seen_;
  std::vector<Seen> lastSeen_;
  double now_ = 0;
  double lastLook_ = -1;
};

}  // namespace game::autopilot
