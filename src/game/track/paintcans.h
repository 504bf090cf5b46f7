#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace game {

/// Paint cans that spray (show `PHUN`) while something named "pain" is inside their trigger.
class paintcans : public engine::Behaviour {
 public:
  engine::Handle<engine::GameObject> PHUN;

  void OnTriggerEnter(const engine::Collision& other) override;
  void OnTriggerExit(const engine::Collision& other) override;
};

}  // namespace game
