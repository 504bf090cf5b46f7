#include "game/menu/StartPlay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

void StartPlay::OnDisable() {
  // Only the intro's own end: not the scene being unloaded around it, which disables it too.
  if (gameObject().activeSelf()) return;
  for (const auto* object : {&mainMenu, &upBar, &mainCamera, &player, &audioSource}) {
    if (engine::GameObject* o = object->get()) o->SetActive(true);
  }
  engine::Log::Write("Menu: shown after the intro");
}

}  // namespace game
