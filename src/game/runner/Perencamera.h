#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

/// The camera rig: an object that follows the runner smoothly and carries the camera's anchor point;
/// it also runs the start of play, including the ramp that brings the run speed up.
class Perencamera : public engine::Behaviour {
 public:
  /// The single instance; set before its first frame.
  static engine::Handle<Perencamera> managerscen;
  /// Height smoothing rate: 1 while a flight climbs, 5 two seconds after flight height is reached,
  /// 100 when a long jetpack starts and 2 at its cruise height.
  static float heightDamping;
  /// Forward smoothing rate; raised by the start ramp.
  static float heightDamping2;
  /// Follow even while no run is played (a monster level's finale).
  static bool isfollow;
  /// Following has begun.
  static bool isfolowwenstartnew;

  /// The followed object.
  engine::Handle<engine::Transform> target;
  /// Distance behind the target once forward smoothing ends.
  float distance = 10;
  /// Height above the target, in units; the runner sets 2 or 0 on contacts.
  float height = 0;
  /// Sideways offset from the target.
  float height1 = 0;
  /// Forward offset from the target while forward smoothing is on.
  float height2 = -5;
  /// Sideways smoothing rate.
  float heightDamping1 = 2;
  /// The forward position is smoothed (true) or fixed at `distance` behind (false).
  bool isfolowsoll = true;
  /// The start of play may run.
  bool alow = true;
  /// The rig's opening animation.
  engine::Handle<engine::Animator> amin;
  /// The flight effect shown during a long jetpack flight.
  engine::Handle<engine::GameObject> EffctsFly;

  void Start() override;
  void LateUpdate() override;

  /// Start of play: the runner takes its place, the chaser comes close, the camera starts following,
  /// the time scale is set and the speed ramps up.
  void playallgame();
  /// A flight starts climbing.
  void GetItemFly();
  /// A flight reached its height: the height smoothing settles 2 s later.
  engine::Routine delay();
  void ShowEffcts(bool value);

 private:
  engine::Routine delaydisball();
  engine::Routine checkstart();
  engine::Routine folowTaget();
};

}  // namespace game
