#include "engine/render/RenderSettings.h"

#include "engine/core/StaticState.h"

namespace engine {

Vec3 RenderSettings::ambientLight{0.42f, 0.45f, 0.52f};
Vec3 RenderSettings::skyTopColor{0.30f, 0.55f, 0.90f};
Vec3 RenderSettings::skyHorizonColor{0.78f, 0.88f, 0.97f};
bool RenderSettings::fog = true;
Vec3 RenderSettings::fogColor{0.78f, 0.88f, 0.97f};
float RenderSettings::fogStartDistance = 40;
float RenderSettings::fogEndDistance = 160;

namespace {
const int kStaticsKept =
    StaticState::Keep(RenderSettings::ambientLight, RenderSettings::skyTopColor,
                      RenderSettings::skyHorizonColor, RenderSettings::fog, RenderSettings::fogColor,
                      RenderSettings::fogStartDistance, RenderSettings::fogEndDistance);
}

}  // namespace engine
