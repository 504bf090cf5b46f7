#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Image;
struct Sprite;
class Text;
}  // namespace engine

namespace game {

/// The campaign's level map in the play scene: one button per level, the completed ones marked, the
/// current one moving, and a progress bar with its percentage. Redrawn each time the map is shown.
class MapManagment : public engine::Behaviour {
 public:
  /// One per level, in level order (30).
  std::vector<engine::Handle<engine::Image>> levelButton;
  /// A level after the current one, a completed level, the current level.
  std::shared_ptr<const engine::Sprite> simple, played, black;
  /// Filled to the share of levels completed.
  engine::Handle<engine::Image> fillerImage;
  /// That share in whole per cent, truncated, followed by "%".
  engine::Handle<engine::Text> percentageText;

  void OnEnable() override;

  /// Redraws the map for the stored level L: entries before L completed, entry L current (its
  /// animation on), the bar at L / 30. A negative level counts as 0; at the number of buttons or
  /// beyond, every entry is completed and the bar is full ("100%").
  void Main();
};

}  // namespace game
