/*
 * Runs two separate checks on one object: Update slides it and plays its clip, while the wait
 * routine looks for the finish gate. OnEnable prepares both for a new placement by clearing the
 * played mark and starting the routine.
 */
#include "game/track/MovingObjects.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/runner/Playermuving.h"
#include "game/track/ActivityWindow.h"
#include "game/track/LogOnce.h"

namespace game {

void MovingObjects::OnEnable() {
  isplay = false;
  StartRoutine(wait());
}

engine::Routine MovingObjects::wait() {
  for (;;) {
    doorOpen = engine::Scene::Current().FindWithTag("DoorOpen");
    // An object at z 200 is hidden by a gate at 185, since 185 is more than 180, but not by one at
    // 175.
    if (doorOpen && doorOpen->transform().position().z > transform().position().z - kGateReach) {
      gameObject().SetActive(false);  // ends this routine too; showing the object starts it again
      co_return;
    }
    co_await engine::WaitForSeconds(1);
  }
}

void MovingObjects::Update() {
  const Playermuving* runner = Playermuving::player.get();
  // Tested before the runner is, so a missile is hidden after the run even when there is no
  // runner.
  if (!Playermuving::isplay) {
    if (isMissile) gameObject().SetActive(false);
    return;
  }
  if (!runner) return;
  const float runnerZ = runner->transform().position().z;
  if (!yard::RunnerWithin(runnerZ, transform().position().z, kLead, kTail)) return;
  transform().Translate({0, 0, -speed * engine::Time::deltaTime()}, engine::Space::World);
  if (isplay || !clip) return;
  // Marked before the source is looked up, so an object without one does not try again every
  // frame.
  isplay = true;
  if (auto* source = GetComponent<engine::AudioSource>()) {
    source->PlayOneShot(clip);
  } else {
    LogOnce("MovingObjects: \"" + gameObject().name + "\" has no audio source for its clip");
  }
}

}  // namespace game
