#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace game {

/// On the first launch's intro sequence: when the intro ends and its object is hidden, the main
/// menu, its top bar, its camera, the characters and the menu music come on.
class StartPlay : public engine::Behaviour {
 public:
  engine::Handle<engine::GameObject> mainMenu, upBar, mainCamera, player, audioSource;

  /// Acts only when its own object is hidden (the intro is over).
  void OnDisable() override;
};

}  // namespace game
