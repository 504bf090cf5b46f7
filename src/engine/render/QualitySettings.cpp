/*
 * Defines the quality settings with their starting values: all shadow kinds, 1024 texels, 50
 * metres.
 */
#include "engine/render/QualitySettings.h"

#include "engine/core/StaticState.h"

namespace engine {

SWITCHYARD_STATIC(ShadowQuality, QualitySettings::shadows, ShadowQuality::All);
SWITCHYARD_STATIC(int, QualitySettings::shadowResolution, 1024);
SWITCHYARD_STATIC(float, QualitySettings::shadowDistance, 50);

}  // namespace engine
