/*
 * Keeps a list of the enabled lights, from which the renderer takes one as the sun and asks its
 * direction and capped shadow mode.
 */
#include "engine/render/Light.h"

#include "engine/core/Transform.h"
#include "engine/render/LiveList.h"
#include "engine/render/QualitySettings.h"

namespace engine {

namespace {
LiveList<Light>& List() {
  static LiveList<Light> list;
  return list;
}
}  // namespace

Light::~Light() {
  List().Remove(liveSlot_);
}
void Light::OnEnable() {
  List().Add(*this, liveSlot_);
}
void Light::OnDisable() {
  List().Remove(liveSlot_);
}

Light* Light::main() {
  const auto& lights = List().items();
  // Removal moves the last light into the gap: with A, B and C listed, disabling A makes C the
  // main light.
  return lights.empty() ? nullptr : lights.front();
}

Vec3 Light::direction() const {
  return transform().forward();
}

Light::Shadows Light::effectiveShadows() const {
  switch (QualitySettings::shadows) {
    case ShadowQuality::Disable:
      return Shadows::None;
    case ShadowQuality::HardOnly:
      return shadows == Shadows::None ? Shadows::None : Shadows::Hard;
    case ShadowQuality::All:
      return shadows;
  }
  return Shadows::None;
}

}  // namespace engine
