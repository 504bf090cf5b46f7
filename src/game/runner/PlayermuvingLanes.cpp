// Lane changes: the sideways push, the watcher that stops it, the snap onto a lane and the bounce back.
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

using yard::kLaneWidth;

// Left is toward positive x, so its direction is +1 and the right's is -1.
engine::Routine Playermuving::Muvingleft() {
  return LaneChange(+1);
}

engine::Routine Playermuving::Muvingright() {
  return LaneChange(-1);
}

// Waits for the previous sideways motion to end, notes the start position, pushes the runner
// sideways and hands over to CheckStop, which ends the move one lane away.
engine::Routine Playermuving::LaneChange(int direction) {
  const float d = static_cast<float>(direction);
  const float x = transform().position().x;
  // The small allowance lets a runner resting just inside the outer lane still count as being on
  // it.
  const float outer = kLaneWidth - kContactNoise;
  if (delayleftright && (direction > 0 ? x >= outer : x <= -outer)) {
    co_await engine::NextFrame();
    co_return;
  }
  if (speedmuving <= 10) co_return;

  PlaySound(&Soundmanager::PlaySwipe);
  int counter = 0;
  co_await engine::WaitForSeconds(0.001f);
  for (;;) {
    if (!rb) co_return;
    const Vec3 v = velocity();
    const float at = transform().position().x;
    // Normally the old sideways speed must fall within -1 to 1. With sneakers or in flight,
    // standing on an outer lane is enough.
    const bool free =
        (v.x >= -1 && v.x <= 1) || ((Manageritem::baycoin || Manageritem::giay || Manageritem::baylongcoin) &&
                                    (At(at, yard::kLeftLane) || At(at, yard::kRightLane)));
    if (free) {
      SetVelocity({0, v.y, 0});
      break;
    }
    // Ends the wait after 1000 passes; the speed test further down then decides whether a push is
    // given.
    if (++counter >= 1000) break;
    co_await engine::WaitForSeconds(0.00001f);
  }

  // CheckStop and both bounce routines measure from this point. Taken before the wait, it could
  // still lie in the middle of the previous move.
  poinstart = transform().position().x;
  if (!(Manageritem::baycoin && Manageritem::baylongcoin)) transform().Translate({0, 0, kMoveStep});

  const Vec3 v = velocity();
  if (NoSidewaysSpeed(v.x)) {
    const float y = transform().position().y;
    const float sideways = d * mainvectory;
    // Height sets the vertical part of the push: at y = 4.1 the runner is lifted at 5, at y = 3 it
    // keeps its own vertical speed, and at y = 6 it sinks at 3.5 unless it is flying.
    if (y > 3.9f && y < 4.3f) {
      SetVelocity({sideways, 5, 0});
    } else if (y <= 3.9f) {
      SetVelocity({sideways, v.y, 0});
    } else {
      SetVelocity({sideways, Flying() ? 0.0f : -3.5f, 0});
    }
  }

  stylemuving = direction > 0 ? 1 : 0;
  if (Manageritem::van) {
    StartRoutine(jumptoleftorright(direction > 0 ? "amintorightvan" : "amintoleftvan"));
  } else {
    StartRoutine(jumptoleftorright(direction > 0 ? "amintoright" : "amintoleft"));
  }
  // Hit reads the sign of this to know which way to bounce the runner back.
  lastvectoryx = d * mainvectory;
  StartRoutine(CheckStop());
}

// Watches one lane change. A pass renews a stalled push, waits, holds x within one lane of
// poinstart and then tests for arrival or a side hit; after 20 passes it gives up.
engine::Routine Playermuving::CheckStop() {
  distince = 0;
  int counter = 0;
  for (;;) {
    if (!rb) co_return;
    const float vx = velocity().x;
    if (vx > -1 && vx < 1) SetVelocity({stylemuving == 1 ? mainvectory : -mainvectory, 0, 0});
    co_await engine::WaitForSeconds(kLaneWatchSeconds);

    Vec3 p = transform().position();

    // From a start at 0, an x slightly past kLaneWidth is set to exactly kLaneWidth, so the
    // arrival test below succeeds and the runner does not overshoot.
    const float x = std::clamp(p.x, poinstart - kLaneWidth, poinstart + kLaneWidth);
    if (x != p.x) {
      p.x = x;
      transform().SetPosition(p);
    }
    distince = std::abs(x - poinstart);
    if (distince >= kLaneWidth) {
      SetVelocity({0, 0, 0});
      StartRoutine(backtotruposison());
      co_return;
    }
    if (touchtheship) {
      // The flag is used up here, so one side hit ends one lane change.
      touchtheship = false;
      co_return;
    }
    if (++counter >= 20) co_return;
  }
}

// Waits up to 300 physics steps for the sideways speed to fade, then puts x exactly on the nearest
// lane. The rotation is straightened even if no snap took place.
engine::Routine Playermuving::backtotruposison() {
  for (int i = 0; i < 300; ++i) {
    co_await engine::NextPhysicsStep();
    if (!rb) break;
    const float vx = velocity().x;
    if (vx >= -1 && vx <= 1) {
      Vec3 p = transform().position();
      p.x = yard::NearestLane(p.x);
      transform().SetPosition(p);
      break;
    }
  }
  if (transform().eulerAngles() != Vec3(0.0f)) transform().SetEulerAngles({0, 0, 0});
}

// Guards the bounce after a push toward negative x: the runner may not pass poinstart or go more
// than a lane below it. The clamp sets x to exactly poinstart on the way back, which ends the
// loop.
engine::Routine Playermuving::backlastpositionleft() {
  for (int i = 0; i < 1000; ++i) {
    Vec3 p = transform().position();
    p.x = std::clamp(p.x, poinstart - kLaneWidth, poinstart);
    transform().SetPosition(p);
    if (p.x >= poinstart) break;
    co_await engine::NextFrame();
  }
  // Removes the bounce speed; this also lets a waiting backtotruposison snap to the lane.
  SetVelocity({0, 0, 0});
}

// The mirror case, for a bounce after a push toward positive x.
engine::Routine Playermuving::backlastpositionright() {
  for (int i = 0; i < 1000; ++i) {
    Vec3 p = transform().position();
    p.x = std::clamp(p.x, poinstart, poinstart + kLaneWidth);
    transform().SetPosition(p);
    if (p.x <= poinstart) break;
    co_await engine::NextFrame();
  }
  SetVelocity({0, 0, 0});
}

// The style is taken by value so that the coroutine keeps its own copy. It picks a flag and a
// duration from the table: "amintoleft" holds "muvingtolef" for 0.25 s. An unknown style changes
// nothing.
engine::Routine Playermuving::jumptoleftorright(std::string style) {
  struct SidewaysFlag {
    const char* style;
    const char* flag;
    float seconds;
  };
  static constexpr SidewaysFlag kFlags[] = {
      {"amintoright", "muvinftoright", 0.3f},
      {"amintoleft", "muvingtolef", 0.25f},
      {"amintorightvan", "phaitruot", 0.4f},
      {"amintoleftvan", "traitruot", 0.4f},
  };
  const auto found = std::find_if(std::begin(kFlags), std::end(kFlags),
                                  [&style](const SidewaysFlag& f) { return style == f.style; });
  if (found == std::end(kFlags)) co_return;
  SetAnimationFlag(found->flag, true);
  co_await engine::WaitForSeconds(found->seconds);
  SetAnimationFlag(found->flag, false);
}

}  // namespace game
