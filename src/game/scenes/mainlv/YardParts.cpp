/*
 * Builds the child objects that other builders hang under a parent: a box collider with a tag, or
 * a mesh with its material. Each child is created in its parent's own scene and returned, so the
 * caller can add to it.
 */
#include "game/scenes/mainlv/YardParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/track/YardGeometry.h"

namespace game::mainlv {

engine::GameObject& TaggedBox(engine::GameObject& parent, const char* name, const std::string& tag,
                              engine::Vec3 center, engine::Vec3 size, bool trigger) {
  engine::GameObject& box = parent.scene().CreateObject(name, &parent.transform());
  box.tag = tag;
  auto& collider = box.AddComponent<engine::BoxCollider>();
  // The offset goes into the collider's center; the child's own transform is left alone.
  collider.SetCenter(center);
  collider.SetSize(size);
  collider.SetTrigger(trigger);
  return box;
}

engine::GameObject& Model(engine::GameObject& parent, engine::MeshRef mesh, engine::MaterialRef material,
                          engine::Vec3 position, engine::Vec3 euler, const char* name) {
  engine::GameObject& model = parent.scene().CreateObject(name, &parent.transform());
  model.transform().SetLocalPosition(position);
  model.transform().SetLocalEulerAngles(euler);
  model.AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
  return model;
}

// A template placed 2 above the ground gets -2, which holds while it is neither scaled nor tilted.
float GroundBelow(float templateY) {
  return yard::kGroundTop - templateY;
}

}  // namespace game::mainlv
