// Jumps and rolls.
#include "game/runner/Playermuving.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/runner/RunnerMoves.h"
#include "game/runner/RunnerRules.h"
#include "game/track/Manageritem.h"
#include "game/track/YardGeometry.h"
#include "game/ui/Soundmanager.h"
#include "game/ui/StoredKeys.h"
#include "game/ui/UImanager.h"
#include "game/ui/managerdata.h"

namespace game {

using engine::Vec3;
using namespace runner_moves;

using namespace runner_rules;

// Each jump uses up alowjupm, which ground contact gives back. The sneakers choose a different
// speed and gravity and add a height cap; both kinds then start FixJump to make sure the runner
// really leaves the ground.
void Playermuving::Jump() {
  if (Flying() || !alowjupm) return;
  SetAnimationFlag("cash", false);
  SetAnimationFlag("die", false);
  alowjupm = false;
  transform().Translate({0, 0, kMoveStep});
  PlaySound(&Soundmanager::PlaySwipe);
  jupamin();
  if (Manageritem::giay) {
    SetVelocity({0, kSneakersJumpSpeed, 0});
    // This changes the engine-wide gravity, not a setting of the runner's body, and it stays until
    // another call replaces it.
    engine::Physics::SetGravity({0, -kSneakersGravity, 0});
    StartRoutine(delayforjumpdow());
  } else {
    SetVelocity({0, kJumpSpeed, 0});
    engine::Physics::SetGravity({0, -kJumpGravity, 0});
  }
  SetAnimationFlag("down", false);
  StartRoutine(FixJump());
}

// Repeats the upward push, at most 20 times, until the runner rises faster than 1.
engine::Routine Playermuving::FixJump() {
  for (int i = 0; i < 20; ++i) {
    co_await engine::WaitForSeconds(0.0001f);
    if (velocity().y > 1) {
      // Cleared again because contact with the ground being left may have renewed the permission
      // since Jump.
      alowjupm = false;
      co_return;
    }
    SetVelocity({0, kJumpSpeed, 0});
  }
}

// Caps a sneakers jump: once the runner is kSneakersCapHeight above tranformlimzcheckjump, its
// rise is stopped and the gravity for the way down takes over. It gives up after 200 checks.
engine::Routine Playermuving::delayforjumpdow() {
  for (int i = 0; i < 200; ++i) {
    co_await engine::WaitForSeconds(0.001f);
    if (transform().position().y >= tranformlimzcheckjump + kSneakersCapHeight) {
      SetVelocity({0, 0, 0});
      engine::Physics::SetGravity({0, -kAfterCapGravity, 0});
      co_return;
    }
  }
}

// Lowers the runner's shape for kRollSeconds and pushes it down, which also cuts a jump short. In
// flight only the swipe sound is played.
engine::Routine Playermuving::Muvingdow() {
  PlaySound(&Soundmanager::PlaySwipe);
  if (Flying()) co_return;
  SetAnimationFlag("die", false);
  GiveShape(kLowShape);
  const char* flag = "nam";
  if (Manageritem::van) {
    SetVan(false);
    if (downvan) downvan->SetActive(true);
    flag = "downhavevan";
  }
  SetAnimationFlag(flag, true);
  SetVelocity({0, Manageritem::giay ? -kSneakersRollPush : -kRollPush, 0});
  co_await engine::WaitForSeconds(kRollSeconds);

  if (!Manageritem::giay) GiveShape(kStandingShape);
  // The ride is tested again after the wait, so one that ended during the roll is not shown again.
  if (Manageritem::van) {
    SetVan(true);
    if (downvan) downvan->SetActive(false);
  }
  // Both flags are cleared, since the ride may have changed after one of them was chosen.
  SetAnimationFlag("nam", false);
  SetAnimationFlag("downhavevan", false);
}

void Playermuving::Roll() {
  SetAnimationFlag("roll", true);
  StartRoutine(RollMain());
}

engine::Routine Playermuving::RollMain() {
  co_await engine::WaitForSeconds(1);
  SetAnimationFlag("roll", false);
}

void Playermuving::runamin() {
  SetAnimationFlag("jump", false);
}

void Playermuving::jupamin() {
  SetAnimationFlag("jump", true);
}

}  // namespace game
