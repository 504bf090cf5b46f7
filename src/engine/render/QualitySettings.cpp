#include "engine/render/QualitySettings.h"

#include "engine/core/StaticState.h"

namespace engine {

ShadowQuality QualitySettings::shadows = ShadowQuality::All;
int QualitySettings::shadowResolution = 1024;
float QualitySettings::shadowDistance = 50;

namespace {
const int kStaticsKept = StaticState::Keep(QualitySettings::shadows, QualitySettings::shadowResolution,
                                           QualitySettings::shadowDistance);
}

}  // namespace engine
