/*
 * Start finds the model and launches a random delay, whose end sets spinning_ and lets Update turn
 * the model. Update also removes the coin after a run.
 */
#include "game/track/coin.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/runner/Playermuving.h"
#include "game/track/LogOnce.h"

namespace game {

void coin::Start() {
  model_ = transform().Find("rotaychidcoimian");
  if (!model_) LogOnce("coin: \"" + gameObject().name + "\" has no child \"rotaychidcoimian\" to spin");
  StartRoutine(StartSpinning());
}

engine::Routine coin::StartSpinning() {
  co_await engine::WaitForSeconds(engine::Random::Range(0.0f, 1.0f));
  spinning_ = true;
}

void coin::Update() {
  // A hidden model is not turned: nobody would see it, and a yard holds hundreds of coins.
  if (spinning_ && model_ && model_->gameObject().activeInHierarchy()) {
    // Turning about the world's axis keeps the spin upright even for a tilted model; at 150
    // degrees per second a full turn takes 2.4 s.
    model_->Rotate({0, kSpin * engine::Time::deltaTime(), 0}, engine::Space::World);
  }

  const Playermuving* runner = Playermuving::player.get();
  // Kept apart from the spin test, so a coin whose model is hidden or absent is removed too.
  if (!Playermuving::isplay && runner && runner->transform().position().z > 10) {
    engine::Destroy(gameObject());
  }
}

}  // namespace game
