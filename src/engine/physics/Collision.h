#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"

namespace engine {

/// What a contact or trigger callback is told about the other side of a pair. Valid for the duration
/// of the call; copy what you keep.
struct Collision {
  /// The other side's collider; null once it has been destroyed.
  Handle<Collider> collider;
  /// The object of that collider; null once it has been destroyed.
  Handle<GameObject> gameObject;
  /// That object's tag and name (as they were when it left the world, if it is gone).
  std::string tag;
  std::string name;
  /// A contact point in world space, and the contact normal pointing from the other side towards
  /// this one (up for a body resting on the ground). Approximate for trigger overlaps.
  Vec3 point{0.0f};
  Vec3 normal{0.0f};
};

}  // namespace engine
