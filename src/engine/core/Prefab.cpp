/*
 * Builds live objects from prefabs: both Instantiate overloads go through Build, which creates the
 * root, sets its transform and only then runs the recipe.
 */
#include "engine/core/Prefab.h"

#include "engine/core/Scene.h"

namespace engine {

namespace {
GameObject& Build(const Prefab& prefab, Transform* parent, const Vec3* position, const Quat* rotation) {
  Scene& scene = Scene::Current();
  // Stays open until the return, so a prefab instantiated by the recipe only nests, and waking
  // waits for the outermost scope.
  Scene::BuildScope scope(scene);
  GameObject& root = scene.CreateObject(prefab.name, parent);
  Transform& t = root.transform();
  t.SetLocalScale(prefab.scale);
  if (position) {
    t.SetPositionAndRotation(*position, *rotation);
  } else {
    t.SetLocalPosition(prefab.position);
    t.SetLocalRotation(prefab.rotation);
  }
  if (prefab.build) prefab.build(root);
  return root;
}
}  // namespace

GameObject& Instantiate(const Prefab& prefab, Transform* parent) {
  return Build(prefab, parent, nullptr, nullptr);
}

GameObject& Instantiate(const Prefab& prefab, Vec3 position, Quat rotation, Transform* parent) {
  return Build(prefab, parent, &position, &rotation);
}

}  // namespace engine
