/*
 * Looks up the model once in Start and turns it by frame time in Update. A missing model stops
 * only the spin; the check that removes the power-up still runs.
 */
#include "game/track/Intheitem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/runner/Playermuving.h"
#include "game/track/LogOnce.h"

namespace game {

void Intheitem::Start() {
  model_ = transform().Find("conitem");
  if (!model_) LogOnce("Intheitem: \"" + gameObject().name + "\" has no child \"conitem\" to spin");
}

void Intheitem::Update() {
  if (model_) model_->Rotate({0, 0, kSpin * engine::Time::deltaTime()});
  if (!Playermuving::isplay) engine::Destroy(gameObject());
}

}  // namespace game
