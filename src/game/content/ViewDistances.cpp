/*
 * Sets draw distances on a camera from fixed layer limits and the current fog.
 */
#include "game/content/ViewDistances.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"

namespace game {

void ViewDistances::Apply(engine::Camera& camera) {
  camera.layerCullDistances[kPickupLayer] = 80;
  camera.layerCullDistances[kDetailLayer] = 120;
  // The far plane only moves nearer: fog ending at 200 caps it at 205.
  if (engine::RenderSettings::fog && engine::RenderSettings::fogEndDistance > 0)
    camera.farClipPlane = std::min(camera.farClipPlane, engine::RenderSettings::fogEndDistance + 5);
}

}  // namespace game
