/*
 * Compares the runner's z with this object's z each frame: a wide window rolls the object and a
 * narrower one starts its effects. The animator's enabled state doubles as the mark that the
 * effects have started, and OnDisable clears it for the next placement.
 */
#include "game/track/MovingDoubleCoin.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/runner/Playermuving.h"
#include "game/track/ActivityWindow.h"
#include "game/track/LogOnce.h"

namespace game {

void MovingDoubleCoin::Update() {
  const Playermuving* runner = Playermuving::player.get();
  if (!runner || !Playermuving::isplay) return;
  const float runnerZ = runner->transform().position().z;
  // Strictly faster: at a run speed of exactly 10 the object neither rolls nor starts its effects.
  const bool fast = Playermuving::speedmuving > kMinRunSpeed;
  if (fast && yard::RunnerWithin(runnerZ, transform().position().z, kLead, kTail)) {
    transform().Translate({0, 0, -kSpeed * engine::Time::deltaTime()}, engine::Space::World);
  }
  // The z is read again after the roll, so this test uses the place the object has now.
  if (!fast || !yard::RunnerWithin(runnerZ, transform().position().z, kWakeLead, kWakeTail)) return;
  if (!animator) {
    LogOnce("MovingDoubleCoin: \"" + gameObject().name + "\" has no animator to start");
    return;
  }
  if (!animator->enabled()) {
    engine::Log::Write("Move");
    animator->SetEnabled(true);
    if (Particles) Particles->SetActive(true);
    if (auto* source = GetComponent<engine::AudioSource>()) source->Play();
  }
}

void MovingDoubleCoin::OnDisable() {
  if (animator) animator->SetEnabled(false);
}

}  // namespace game
