/*
 * Marks its object on Awake, before any later scene load.
 */
#include "game/menu/DonDestroi.h"

#include "engine/core/GameObject.h"

namespace game {

void DonDestroi::Awake() {
  gameObject().MarkSurvivesSceneLoads();
}

}  // namespace game
