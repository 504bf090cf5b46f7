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

/// A flying chaser of the distance levels: it comes up 10 units ahead of the runner, moves out to 30
/// ahead over its first 2 s, hovers there following the runner's lane for 10 s, then pulls away for
/// 3 s and is gone. Its throw animation drops obstacles onto the track.
class FlyingMonster : public engine::Behaviour {
 public:
  /// Flying height, units above the ground's origin.
  static constexpr float kFlyHeight = 3;
  /// How far ahead of the runner it hovers.
  static constexpr float kAhead = 30;
  /// Units per physics step by which the offsets grow.
  static constexpr float kOffsetStep = 0.5f;

  /// Sideways offset from the runner's x that every chaser follows.
  static float height1;

  /// The scene object named "Player", looked up when the chaser starts.
  engine::Handle<engine::Transform> target;
  /// Smoothing settings; only heightDamping1 (per second) moves the chaser.
  float height = 0;
  float heightDamping = 2;
  float heightDamping1 = 2;
  float rotationDamping = 3;
  /// The chaser's smoothed x.
  float currentHeight1 = 0;
  /// Offsets along the track: comeNext rises from -20 to 0 as it moves out, goNext grows as it pulls
  /// away; cnext and gnext say whether each is growing.
  float comeNext = -20;
  float goNext = 0;
  bool cnext = false;
  bool gnext = false;
  /// The obstacle shown in the chaser's hand, and the obstacle it drops onto the track.
  engine::Handle<engine::GameObject> handHardle;
  engine::Prefab hardle;

  void Start() override;
  void FixedUpdate() override;

  /// Animation events of the throw: the obstacle appears in the hand; it leaves the hand as a copy of
  /// `hardle` where the hand was, and the throw sound plays (its own audio source).
  void HandHardleActive();
  void CreateHardle();

 private:
  engine::Routine waitForNext();
};

}  // namespace game
