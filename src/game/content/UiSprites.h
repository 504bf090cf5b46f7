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

  /// The level map's buttons, in their own colours (an Image shows them untinted, in white): a level
  /// still ahead (slate), a completed one (green with a tick), the current one (gold with a ring).
  static std::shared_ptr<const engine::Sprite> LevelAhead();
  static std::shared_ptr<const engine::Sprite> LevelPlayed();
  static std::shared_ptr<const engine::Sprite> LevelCurrent();
};

}  // namespace game
