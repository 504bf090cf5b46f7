#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"

namespace engine {
class GameObject;
}

namespace game {

/// The main menu's entrance, on its loading screen: after a few seconds the menu and its top bar come
/// on, or on the very first launch the intro sequence plays first (and is never played again). Then
/// the loading screen goes.
class FirstLoading : public engine::Behaviour {
 public:
  /// Seconds the loading screen stays.
  static constexpr float kWait = 4;

  engine::Handle<engine::GameObject> timeLine, mainMenu, upBar, mainCamera;

  void Start() override;

 private:
  engine::Routine Enter();
};

}  // namespace game
