#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"

namespace engine {
class GameObject;
}

namespace game {

/// A sliding obstacle: slides towards the runner along world -z while the runner is near, playing
/// its clip the first time; one flagged as a missile disappears when the run stops. It also hides
/// itself when the finish gate ("DoorOpen") stands less than 20 units before it.
class MovingObjects : public engine::Behaviour {
 public:
  /// Activity window: from this far before the object to this far past it.
  static constexpr float kLead = 50;
  static constexpr float kTail = 80;
  /// How far before the object the finish gate may stand without hiding it.
  static constexpr float kGateReach = 20;

  /// Units per second along world -z.
  float speed = 0;
  bool isMissile = false;
  /// Played once, on the object's audio source, when the slide starts; none for silence.
  std::shared_ptr<const engine::AudioClip> clip;
  /// The clip has played in this placement.
  bool isplay = false;
  /// The finish gate, as last looked up.
  engine::Handle<engine::GameObject> doorOpen;

  void OnEnable() override;
  void Update() override;

 private:
  /// Looks for the finish gate once a second.
  engine::Routine wait();
};

}  // namespace game
