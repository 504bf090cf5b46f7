#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace game {

/// The play scene's menu toggle between the start view and the in-scene buy menu.
class Showandhide : public engine::Behaviour {
 public:
  /// The buy menu, the start view, and the map the start view shows.
  engine::Handle<engine::GameObject> MEnubuy, thismenu, map;
  /// The third child of its own object: the camera the buy menu turns.
  engine::Handle<engine::GameObject> cam;

  /// The buy menu's button: show the buy menu, hide the start view, freeze the runner.
  void backcameratobehigh();
  /// The buy menu's return button: back to the start view, the runner started afresh.
  void gotothemain();
};

}  // namespace game
