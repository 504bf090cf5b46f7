#pragma once
#include <vector>

#include "engine/core/SceneManager.h"

namespace game {

/// The game's scenes in build order: index 0 starts the game.
std::vector<engine::SceneEntry> BuildList();

}  // namespace game
