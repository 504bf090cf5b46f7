#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Prefab.h"

namespace engine {
class Transform;
}

namespace game {

/// The mystery box's sparkles. On an object named "imgshow" it makes a copy of `intance` under
/// itself every `delay` seconds; on an object tagged "bum" (such a copy) it flies off at a random
/// speed, a fixed distance per frame, and is gone after 1.5 s.
class UiBoxEffct : public engine::Behaviour {
 public:
  engine::Prefab intance;
  engine::Handle<engine::Transform> get;
  float delay = 0.1f;
  float timer = 0;
  /// Units per frame along its own x and y.
  float speedx = 0;
  float speedy = 0;

  void Start() override;
  void Update() override;

  /// A random speed from -15 to 14, never -1, 0 or 1 (those become 10), so that no sparkle hangs.
  static float RandomSpeed();
};

}  // namespace game
