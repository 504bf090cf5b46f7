#pragma once
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace game {

/// The activation volume that travels with the runner (its own box collider, a trigger). Coins and
/// power-ups wake as they enter it, each coin with a burst effect in its lane; pickups that leave
/// it are destroyed, and the track piece of every obstacle that leaves it is hidden.
///
/// The volume needs a body of its own (a kinematic Rigidbody) and must not hang under the runner's
/// body: a collider carried by the runner's body reports its overlaps to the runner as well.
class goodCPU : public engine::Behaviour {
 public:
  /// The single instance; set before its first frame.
  static engine::Handle<goodCPU> intance;

  /// Coins closer than this to x 0 burst in the middle lane, farther out to the left or right;
  /// exactly at ±kMiddleHalfWidth they burst nowhere.
  static constexpr float kMiddleHalfWidth = 0.1f;
  /// Track pieces stay shown while the runner is within its first kStartStretch units.
  static constexpr float kStartStretch = 30;

  /// Coin-burst effects for the middle, left and right lane; each is moved to the coin, then shown.
  engine::Handle<engine::GameObject> bum, bumleft, bumright;

  void Start() override;
  void OnTriggerEnter(const engine::Collision& other) override;
  void OnTriggerExit(const engine::Collision& other) override;

  /// Switches the volume's box collider on or off (off once a save-me offer is declined).
  void GetStartrotay(bool value);

  /// Tags of power-ups the volume wakes and removes.
  static bool IsPickup(std::string_view tag);
  /// Tags of obstacles whose track piece is hidden once passed.
  static bool IsObstacle(std::string_view tag);
  /// Roots that are never hidden: the start pieces and the tutorial scenery.
  static bool IsProtectedRoot(std::string_view name);

 private:
  void Burst(engine::GameObject* effect, const engine::GameObject& coin);
};

}  // namespace game
