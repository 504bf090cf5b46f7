/*
 * Defines the scene look with its starting values, with fog from 40 to 160 metres.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/StaticState.h"

namespace engine {

SWITCHYARD_STATIC(Vec3, RenderSettings::ambientLight, 0.42f, 0.45f, 0.52f);
SWITCHYARD_STATIC(Vec3, RenderSettings::skyTopColor, 0.30f, 0.55f, 0.90f);
SWITCHYARD_STATIC(Vec3, RenderSettings::skyHorizonColor, 0.78f, 0.88f, 0.97f);
SWITCHYARD_STATIC(bool, RenderSettings::fog, true);
// Equals the starting horizon colour, so that distant objects fade into the horizon; a scene that
// changes one should match the other.
SWITCHYARD_STATIC(Vec3, RenderSettings::fogColor, 0.78f, 0.88f, 0.97f);
SWITCHYARD_STATIC(float, RenderSettings::fogStartDistance, 40);
SWITCHYARD_STATIC(float, RenderSettings::fogEndDistance, 160);

}  // namespace engine
