/*
 * Decides when a behaviour's enable callbacks run and passes its routines to the scheduler.
 * Refresh() compares the wanted state with live_ and calls back only on a difference, so repeating
 * it changes nothing.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

Behaviour::~Behaviour() {
  if (!routines_.empty()) RoutineScheduler::Current().StopAll(*this);
  gameObject().scene().Unlist(*this);
}

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Refresh();
}

bool Behaviour::isActiveAndEnabled() const {
  return enabled_ && gameObject().activeInHierarchy();
}

void Behaviour::Awaken() {
  if (awoken_) return;
  // Set before Awake() so that a SetEnabled() inside it already takes effect through Refresh().
  awoken_ = true;
  Awake();
  Refresh();
}

void Behaviour::Refresh() {
  const GameObject& go = gameObject();
  const bool wanted = awoken_ && enabled_ && go.activeInHierarchy() && !go.destroying_;
  if (wanted && !live_) {
    // Changed before the callback: a SetEnabled(false) inside OnEnable() then finds the behaviour
    // live and runs OnDisable().
    live_ = true;
    OnEnable();
    if (!started_) gameObject().scene().QueueStart(*this);
  } else if (!wanted && live_) {
    live_ = false;
    OnDisable();
  }
}

RoutineRef Behaviour::StartRoutine(Routine routine) {
  return RoutineScheduler::Current().Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineRef routine) {
  RoutineScheduler::Current().Stop(routine);
}

void Behaviour::StopAllRoutines() {
  if (!routines_.empty()) RoutineScheduler::Current().StopAll(*this);
}

}  // namespace engine
