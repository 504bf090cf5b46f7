#pragma once
#include <memory>

#include "engine/render/Material.h"

namespace game {

/// The shared materials of the yard, made once per process. The three environment materials are
/// mutable: the level director swaps their textures between the four sets.
class ContentMaterials {
 public:
  /// White, flat shaded: the parts' vertex colours show as they are.
  static engine::MaterialRef Plain();
  /// Gold with a glint that survives shadow.
  static engine::MaterialRef Coin();
  /// Power-ups: plain with a little glow so they stand out of the track.
  static engine::MaterialRef Glowing();
  /// Translucent halo under a power-up, in its colour.
  static engine::MaterialRef Halo(engine::Vec4 color);
  static engine::MaterialRef Brick();
  /// The track bed: gravel and sleepers painted on, for Props::TrackBed.
  static engine::MaterialRef Track();
  static const std::shared_ptr<engine::Material>& Floor();
  static const std::shared_ptr<engine::Material>& Buildings();
  static const std::shared_ptr<engine::Material>& Forest();
  /// Puts environment texture set `index` (clamped) on the three environment materials.
  static void ApplyEnvironment(int index);
};

}  // namespace game
