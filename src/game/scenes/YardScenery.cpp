/*
 * Puts together the yard's scenery and its light. Every piece goes through Place, which makes an
 * object with a mesh renderer; two wrappers then turn off the shadows that piece would cast, or
 * both cast and received. BuildStretch lays the tracks once and mirrors the rest on both sides,
 * stepping along z from `startZ`. BuildDaylight is separate: it writes the global render settings
 * and adds a sun to the scene, so it should run once per scene, however many stretches are built.
 */
#include "game/scenes/YardScenery.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/content/ContentMaterials.h"
#include "game/content/Props.h"
#include "game/content/ViewDistances.h"

namespace game::yard {

using engine::GameObject;
using engine::Vec3;

namespace {

/// Scenery whose shadow would fall only on itself or out of sight: leaving it out of the shadow map
/// spares the shadow pass.
GameObject& PlaceUnshadowed(engine::Scene& scene, const char* name, engine::MeshRef mesh,
                            engine::MaterialRef material, Vec3 position, engine::Transform* parent) {
  GameObject& go = Place(scene, name, std::move(mesh), std::move(material), position, Vec3(0), parent);
  // Place has just added the renderer, so the lookup can't come back null.
  go.GetComponent<engine::MeshRenderer>()->castShadows = false;
  return go;
}

/// Scenery beyond the walls: no shadow reaches it (the walls' own fall short of it), and on a software
/// renderer the shadow test is the dearest part of a pixel.
GameObject& PlaceBeyondWalls(engine::Scene& scene, const char* name, engine::MeshRef mesh,
                             engine::MaterialRef material, Vec3 position, engine::Transform* parent) {
  GameObject& go = PlaceUnshadowed(scene, name, std::move(mesh), std::move(material), position, parent);
  go.GetComponent<engine::MeshRenderer>()->receiveShadows = false;
  return go;
}

}  // namespace

GameObject& Place(engine::Scene& scene, const char* name, engine::MeshRef mesh, engine::MaterialRef material,
                  Vec3 position, Vec3 euler, engine::Transform* parent) {
  GameObject& go = scene.CreateObject(name, parent);
  // Local, so pieces built under a parent move along with it.
  go.transform().SetLocalPosition(position);
  go.transform().SetLocalEulerAngles(euler);
  go.AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
  return go;
}

void BuildStretch(engine::Scene& scene, float startZ, int variant, engine::Transform* parent, float length) {
  PlaceUnshadowed(scene, "track", Props::TrackBed(length), ContentMaterials::Track(),
                  {kMiddleLane, 0, startZ}, parent);
  PlaceUnshadowed(scene, "rails", Props::Rails(length), ContentMaterials::Plain(), {kMiddleLane, 0, startZ},
                  parent);
  // Rounded down: a stretch of 40 has 2 spots on each side, with buildings at 16 and 32 and trees
  // at 24 and 40.
  const int spots = static_cast<int>(length / 16);
  for (float side : {-1.0f, 1.0f}) {
    PlaceUnshadowed(scene, "ground", Props::Ground(length), ContentMaterials::Floor(), {side * 24, 0, startZ},
                    parent);
    // Walls and poles use plain Place and so keep their shadows: they stand close enough to the
    // tracks for these to be seen.
    Place(scene, "wall", Props::SideWall(length), ContentMaterials::Brick(), {side * 5.2f, 0, startZ},
          Vec3(0), parent);
    for (int i = 0; i < spots; ++i) {
      const float z = startZ + 16 + 16.0f * static_cast<float>(i);
      // Yields 2 to 5. The step of 3 makes neighbours differ, and the extra 1 sets the two sides
      // apart: with variant 0, the second spot gets 5 on the left and 2 on the right. `variant`
      // must not be negative, or the remainder could be too.
      PlaceBeyondWalls(scene, "building", Props::Building(2 + (i * 3 + variant + (side > 0 ? 1 : 0)) % 4),
                       ContentMaterials::Buildings(), {side * 12.5f, 0, z}, parent);
      PlaceBeyondWalls(scene, "tree", Props::Tree(), ContentMaterials::Forest(), {side * 7.2f, 0, z + 8},
                       parent)
          .layer = ViewDistances::kDetailLayer;
    }
    // Poles stand at 14 and 34 in a stretch of 40; the next stretch's first is at 54, so the
    // spacing of 20 runs on across the seam.
    for (int i = 0; 14 + 20.0f * static_cast<float>(i) < length; ++i) {
      Place(scene, "powerpoles", Props::PowerPole(), ContentMaterials::Plain(),
            {side * 4.3f, 0, startZ + 14 + 20.0f * static_cast<float>(i)}, Vec3(0), parent)
          .layer = ViewDistances::kDetailLayer;
    }
  }
}

void BuildDaylight(engine::Scene& scene) {
  engine::RenderSettings::ambientLight = {0.40f, 0.42f, 0.50f};
  engine::RenderSettings::skyTopColor = {0.28f, 0.55f, 0.92f};
  engine::RenderSettings::skyHorizonColor = {0.80f, 0.90f, 0.98f};
  engine::RenderSettings::fog = true;
  // The same as the horizon's colour, so that distant scenery fades into the sky without an edge;
  // change the two together.
  engine::RenderSettings::fogColor = {0.80f, 0.90f, 0.98f};
  engine::RenderSettings::fogStartDistance = 45;
  engine::RenderSettings::fogEndDistance = 140;

  GameObject& sun = scene.CreateObject("Directional Light");
  sun.transform().SetLocalEulerAngles({50, -35, 0});
  engine::Light& light = sun.AddComponent<engine::Light>();
  light.color = {1.0f, 0.96f, 0.86f};
  light.intensity = 0.95f;
  light.shadowStrength = 0.85f;
}

}  // namespace game::yard
