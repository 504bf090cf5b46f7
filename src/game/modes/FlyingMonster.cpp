/*
 * Recomputes the chaser's position from the runner's on each physics step. The waitForNext routine
 * only switches cnext and gnext on a timer, and FixedUpdate grows the matching offset while its
 * flag is set; after 2 + 10 + 3 = 15 s the object destroys itself. The throw runs apart from this,
 * through HandHardleActive and then CreateHardle.
 */
#include "game/modes/FlyingMonster.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

SWITCHYARD_STATIC(float, FlyingMonster::height1, 0);

void FlyingMonster::Start() {
  goNext = 0;
  comeNext = -20;
  // This is static, so a new chaser also resets the offset for others still flying.
  height1 = 0;
  engine::GameObject* runner = engine::GameObject::Find("Player");
  target = runner ? &runner->transform() : nullptr;
  StartRoutine(waitForNext());
}

engine::Routine FlyingMonster::waitForNext() {
  cnext = true;
  co_await engine::WaitForSeconds(2);
  cnext = false;
  co_await engine::WaitForSeconds(10);
  gnext = true;
  co_await engine::WaitForSeconds(3);
  engine::Destroy(gameObject());
}

void FlyingMonster::FixedUpdate() {
  const engine::Transform* followed = target.get();
  if (!followed) return;
  const engine::Vec3 runner = followed->position();
  // The share of the sideways gap closed in this step: 2 * 0.02 = 0.04, or 4 percent, for a 0.02 s
  // step. The upper bound of 1 keeps a long step from overshooting the runner's x.
  const float t = std::clamp(heightDamping1 * engine::Time::fixedDeltaTime(), 0.0f, 1.0f);
  currentHeight1 = transform().position().x + (runner.x + height1 - transform().position().x) * t;
  // The first step gives 30 + 0 - 20 = 10 units ahead; at 0.5 a step, comeNext needs 40 steps to
  // reach 0.
  transform().SetPosition({currentHeight1, kFlyHeight, runner.z + kAhead + goNext + comeNext});
  transform().LookAt(runner);
  if (gnext) goNext += kOffsetStep;
  if (cnext && comeNext < 0) comeNext += kOffsetStep;
}

void FlyingMonster::HandHardleActive() {
  if (engine::GameObject* hand = handHardle.get()) hand->SetActive(true);
}

void FlyingMonster::CreateHardle() {
  engine::GameObject* hand = handHardle.get();
  if (!hand) return;
  hand->SetActive(false);
  // Takes its place from the hand but its rotation from the prefab, so the hand's pose doesn't
  // tilt the obstacle.
  if (hardle) engine::Instantiate(hardle, hand->transform().position(), hardle.rotation);
  if (auto* sound = GetComponent<engine::AudioSource>()) sound->Play();
}

}  // namespace game
