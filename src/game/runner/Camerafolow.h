#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Prefab.h"
#include "engine/routine/Routine.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

/// The camera follower, on the main camera: it sits at the rig's anchor point, turns smoothly towards
/// a look target, shakes on hits, makes the continue effect and notices when the runner has come
/// down from a flight.
class Camerafolow : public engine::Behaviour {
 public:
  /// The single instance; set before its first frame.
  static engine::Handle<Camerafolow> camfolowplayer;
  /// Turning rate: 4 while a flight climbs, 1 after it.
  static float speed;

  /// The anchor point the camera sits at.
  engine::Handle<engine::GameObject> folowtofly;
  /// The look target.
  engine::Handle<engine::Transform> tagetlockat;
  /// The continue effect, and the last one made.
  engine::Prefab Effects;
  engine::Handle<engine::GameObject> child;
  /// The dip on a flight's start may run.
  bool allow = true;

  void Start() override;
  void LateUpdate() override;

  /// The camera shake of a hit.
  engine::Routine Effect();
  /// The continue effect in front of the camera.
  void Intanceectff();
  /// The camera dips as a flight starts high up.
  engine::Routine dowcamwenFly();
};

}  // namespace game
