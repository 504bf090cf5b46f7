/*
 * Start picks the model and body from the stored level alone, without looking at the mode. The
 * figure then stands still until FollowEnemy starts the FollowWait routine, which raises run;
 * FixedUpdate moves the figure only while run is set.
 */
#include "game/modes/EnemyController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/store/SettingsStore.h"
#include "game/modes/LevelTable.h"
#include "game/runner/Playermuving.h"
#include "game/ui/StoredKeys.h"

namespace game {

void EnemyController::Start() {
  animator = GetComponent<engine::Animator>();
  const leveltable::Kind kind = leveltable::KindOf(engine::SettingsStore::Current().GetInt(storedkey::Level));
  engine::Handle<engine::GameObject> model;
  std::shared_ptr<const engine::Avatar> avatar;
  switch (kind) {
    case leveltable::Kind::Distance:
      model = siren;
      avatar = sirenAvatar;
      break;
    case leveltable::Kind::Rescue:
      model = granny;
      avatar = grannyAvatar;
      break;
    case leveltable::Kind::Monster:
      model = monster;
      avatar = grannyAvatar;
      break;
    case leveltable::Kind::None:
      // No model is shown and the animator keeps the avatar it has.
      return;
  }
  if (engine::GameObject* shown = model.get()) shown->SetActive(true);
  if (engine::Animator* own = animator.get()) own->avatar = avatar;
}

void EnemyController::FixedUpdate() {
  if (!run) return;
  // Scaling by the step length makes the speed units per second: at speed 10, a 0.02 s step moves
  // the figure 0.2 units.
  transform().Translate({0, 0, Playermuving::speedmuving * engine::Time::fixedDeltaTime()});
}

void EnemyController::FollowEnemy() {
  StartRoutine(FollowWait());
}

engine::Routine EnemyController::FollowWait() {
  if (engine::Animator* own = animator.get()) own->SetBool("play", true);
  co_await engine::WaitForSeconds(0.1f);
  run = true;
  co_await engine::WaitForSeconds(kRunSeconds);
  // Comes 0.1 + 5 = 5.1 s after FollowEnemy. Hiding the object is what ends the movement, as run
  // stays true.
  gameObject().SetActive(false);
}

}  // namespace game
