#pragma once
#include <memory>

#include "engine/ui/Sprite.h"

namespace game {

/// The run display's pictures, drawn by our code once per process: white shapes with soft edges that
/// an Image tints with its colour.
struct UiSprites {
  /// A filled circle (coin icons, the radial timer).
  static std::shared_ptr<const engine::Sprite> Disc();
  /// A rectangle with round ends, for buttons and bar frames (3:1).
  static std::shared_ptr<const engine::Sprite> Pill();
};

}  // namespace game
