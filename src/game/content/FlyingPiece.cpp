/*
 * Remembers the starting scale and schedules the object's destruction in Start, then steps
 * velocity, position, spin and size frame by frame.
 */
#include "game/content/FlyingPiece.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void FlyingPiece::Start() {
  scale_ = transform().localScale();
  engine::Destroy(gameObject(), lifetime_);
}

void FlyingPiece::Update() {
  const float dt = engine::Time::deltaTime();
  age_ += dt;
  velocity_.y -= kGravity * dt;
  engine::Transform& t = transform();
  t.SetPosition(t.position() + velocity_ * dt);
  t.Rotate(spin_ * dt, engine::Space::World);
  const float shrinkFrom = lifetime_ * (2.0f / 3.0f);
  // With a life of 1.2 s, shrinking starts at 0.8 s and an age of 1.0 s gives half size.
  const float left = std::clamp(1 - (age_ - shrinkFrom) / (lifetime_ - shrinkFrom), 0.0f, 1.0f);
  t.SetLocalScale(scale_ * left);
}

}  // namespace game
