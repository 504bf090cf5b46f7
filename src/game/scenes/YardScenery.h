#pragma once
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "game/track/YardGeometry.h"

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace game {

/// The railway yard's look, shared by the scenes that show it.
namespace yard {

/// A renderer at local `position` (Euler degrees `euler`) under `parent` (null: the scene root).
engine::GameObject& Place(engine::Scene& scene, const char* name, engine::MeshRef mesh,
                          engine::MaterialRef material, engine::Vec3 position,
                          engine::Vec3 euler = engine::Vec3(0), engine::Transform* parent = nullptr);

/// One stretch of yard `length` units long (a track block, or half of one: 40), starting at local
/// `startZ` under `parent` (null: the scene root): three tracks, the ground and brick walls on both
/// sides, flats, trees and power poles. `variant` varies the flats' heights between stretches.
void BuildStretch(engine::Scene& scene, float startZ, int variant = 0, engine::Transform* parent = nullptr,
                  float length = kBlockLength);

/// Daylight: sky, fog and a sun casting shadows.
void BuildDaylight(engine::Scene& scene);

}  // namespace yard
}  // namespace game
