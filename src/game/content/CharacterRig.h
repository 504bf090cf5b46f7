#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "game/content/CharacterLook.h"
#include "game/content/RigPose.h"

namespace engine {
class Scene;
}

namespace game {

/// A character made of primitive parts (head, torso, upper and lower arms and legs, hands, feet)
/// hung on joints, posed every frame. Build one with CharacterRig::Build.
class CharacterRig final : public engine::Behaviour {
 public:
  /// Builds the model named `look.name` under `parent` (null: the scene root), feet at its origin,
  /// facing +z, and returns its rig.
  static CharacterRig& Build(engine::Scene& scene, engine::Transform* parent, const CharacterLook& look);

  /// Puts every joint into `pose` now.
  void Apply(const RigPose& pose);

  /// The material every part shares; outfits swap its texture.
  const std::shared_ptr<engine::Material>& material() const { return material_; }

 private:
  struct Joints {
    engine::Handle<engine::Transform> hips, spine, head, shoulderLeft, shoulderRight, elbowLeft, elbowRight,
        hipLeft, hipRight, kneeLeft, kneeRight;
  };
  Joints joints_;
  std::shared_ptr<engine::Material> material_;
  float hipHeight_ = 0;
};

}  // namespace game
