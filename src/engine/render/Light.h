#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

/// A directional light (the sun): shines along its object's forward axis.
class Light final : public Behaviour {
 public:
  ~Light() override;

  enum class Shadows { None, Hard, Soft };

  /// Display RGB, 0 to 1.
  Vec3 color{1, 0.96f, 0.88f};
  float intensity = 1;
  /// What this light asks for; QualitySettings may lower it.
  Shadows shadows = Shadows::Soft;
  /// How dark a full shadow is, 0 (none) to 1 (only ambient light).
  float shadowStrength = 0.75f;

  /// Unit vector the light travels along (world space).
  Vec3 direction() const;
  /// The shadows actually drawn: this light's wish capped by QualitySettings::shadows.
  Shadows effectiveShadows() const;

  void OnEnable() override;
  void OnDisable() override;

  /// The first live light, or null.
  static Light* main();

 private:
  int liveSlot_ = -1;
};

}  // namespace engine
