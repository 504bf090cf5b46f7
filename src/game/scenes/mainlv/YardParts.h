#pragma once
// Small helpers the play scene's world builders share: colliders with tags, models standing on the
// ground whatever height their template is placed at.
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game::mainlv {

/// A child of `parent` carrying a box collider of `size` around `center` (local), tagged `tag`.
engine::GameObject& TaggedBox(engine::GameObject& parent, const char* name, const std::string& tag,
                              engine::Vec3 center, engine::Vec3 size, bool trigger = false);

/// A child "model" of `parent` drawing `mesh` at local `position` (Euler degrees `euler`).
engine::GameObject& Model(engine::GameObject& parent, engine::MeshRef mesh, engine::MaterialRef material,
                          engine::Vec3 position = engine::Vec3(0), engine::Vec3 euler = engine::Vec3(0),
                          const char* name = "model");

/// Local y of the ground below a template placed at world height `templateY`.
float GroundBelow(float templateY);

}  // namespace game::mainlv
