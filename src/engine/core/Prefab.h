#pragma once
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Transform;

/// A template for objects: a name, a default transform and a recipe that fills a fresh root with
/// components and children. Lists of templates are std::vector<Prefab>.
struct Prefab {
  std::string name;
  Vec3 position{0.0f};
  Quat rotation{1, 0, 0, 0};
  Vec3 scale{1.0f};
  /// Adds the components and children to `root`, which already has the name and transform.
  std::function<void(GameObject& root)> build;

  /// A prefab without a recipe is an unset scene reference.
  explicit operator bool() const { return static_cast<bool>(build); }
};

/// A copy of the prefab under `parent` (or at the root), with the prefab's transform as local values.
/// Awake and OnEnable of the copy run once the whole copy is built.
GameObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr);
/// A copy at a world position and rotation, optionally under `parent`.
GameObject& Instantiate(const Prefab& prefab, Vec3 position, Quat rotation, Transform* parent = nullptr);

}  // namespace engine
