/*
 * Sets its own removal on waking, then grows by frame time, while the tumble is a fixed angle per
 * frame and so follows the frame rate.
 */
#include "game/track/BollEffcts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void BollEffcts::Awake() {
  engine::Destroy(gameObject(), kLifetime);
}

void BollEffcts::Update() {
  engine::Transform& t = transform();
  t.SetLocalScale(t.localScale() + engine::Vec3(speed * engine::Time::deltaTime()));
  t.Rotate({kTumble, kTumble, kTumble});
}

}  // namespace game
