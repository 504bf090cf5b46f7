#pragma once
#include "engine/render/Texture.h"

namespace game {

/// The four environment looks the levels switch between (summer yard, autumn, dusk, snow), made
/// procedurally once per process. Each set has the three surfaces the level director re-skins: the
/// ground beside the track, the buildings, and the trees.
class EnvironmentTextures {
 public:
  struct Set {
    /// Tiles every 4 m.
    engine::TextureRef floor;
    /// Building fronts: one storey and one window per 3 m tile.
    engine::TextureRef buildings;
    /// Leaves: tiles every 2 m.
    engine::TextureRef forest;
  };
  static constexpr int kSetCount = 4;

  /// Set `index`, clamped into 0 to kSetCount - 1.
  static const Set& Get(int index);
  /// Brick for the side walls (not re-skinned), tiling every 2 m.
  static engine::TextureRef Brick();
  /// A track bed seen from above (not re-skinned): gravel and two sleepers with their rail plates,
  /// one tile 2.5 m across (centred on the lane) and 1.6 m along.
  static engine::TextureRef Track();
};

}  // namespace game
