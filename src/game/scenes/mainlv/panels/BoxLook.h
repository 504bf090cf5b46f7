#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace game::mainlv {

/// What the mystery box's animator looks like on screen: the presented box bobs, the opening swells
/// it and throws its lid off, the opened box stays big and lidless.
class BoxLook : public engine::Behaviour {
 public:
  engine::Handle<engine::Animator> animator;
  engine::Handle<engine::GameObject> lid;

  void LateUpdate() override;
};

}  // namespace game::mainlv
