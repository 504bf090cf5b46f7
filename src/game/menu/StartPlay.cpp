#include "game/menu/StartPlay.h"

#include "engine/core/GameObject.h"

namespace game {

void StartPlay::OnDisable() {
  // Only the intro's own end: not the scene being unloaded around it, which disables it too.
  if (gameObject().activeSelf()) return;
  for (const auto* object : {&mainMenu, &upBar, &mainCamera, &player, &audioSource}) {
    if (engine::GameObject* o = object->get()) o->SetActive(true);
  }
}

}  // namespace game
