#include "game/autopilot/RunnerModel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "game/runner/RunnerMoves.h"
#include "game/track/YardGeometry.h"

namespace game::autopilot {

namespace {

// The runner's own numbers: take-off speeds, gravities, the roll's push and length, the cap of the
// sneakers jump (the body's origin that far above its start height), the watcher's period, the step.
using runner_moves::kAfterCapGravity;
using runner_moves::kJumpGravity;
using runner_moves::kJumpSpeed;
using runner_moves::kMoveStep;
using runner_moves::kRollPush;
using runner_moves::kRollSeconds;
using runner_moves::kSneakersGravity;
using runner_moves::kSneakersJumpSpeed;
using runner_moves::kSneakersRollPush;
constexpr float kSneakersCapH = runner_moves::kSneakersCapHeight - yard::kRunnerStartY;
constexpr double kWatchSeconds = runner_moves::kLaneWatchSeconds;
/// Routines resume once the clock is within this of their time (the scheduler's slack).
constexpr double kTimeSlack = 1e-6;
/// The ground's friction on the runner: on the sideways speed per unit of gravity while it runs, and
/// per unit of vertical speed when it lands (measured on the runner's body).
constexpr float kFriction = 0.25f;
constexpr float kImpactFriction = 0.264f;

}  // namespace

const char* MoveName(Move move) {
  switch (move) {
    case Move::None:
      return "none";
    case Move::Jump:
      return "jump";
    case Move::Roll:
      return "roll";
    case Move::Left:
      return "left";
    case Move::Right:
      return "right";
  }
  return "none";
}

void Timeline::Build(double accumulator, double frameSeconds, float timeScale, double seconds) {
  const double frame =
      std::min(frameSeconds * std::max(0.0f, timeScale), static_cast<double>(engine::Time::kMaxDeltaTime));
  double pending = std::max(0.0, accumulator);
  frames_ = 0;
  steps_[0] = before_[0] = 0;
  at_[0] = 0;
  for (int f = 1; f <= kMaxFrames; ++f) {
    pending += frame;
    int n = 0;
    // The runtime's accumulator, with its slack for a frame of exactly one step.
    while (pending + 1e-9 >= engine::Time::kFixedDeltaTime) {
      pending = std::max(0.0, pending - engine::Time::kFixedDeltaTime);
      ++n;
    }
    steps_[f] = n;
    before_[f] = before_[f - 1] + n;
    at_[f] = at_[f - 1] + frame;
    frames_ = f;
    if (at_[f] >= seconds) break;
  }
  at_[frames_ + 1] = at_[frames_] + frame;
  steps_[frames_ + 1] = 0;
  before_[frames_ + 1] = before_[frames_];
}

int Timeline::Resume(int f, double seconds) const {
  const double due = at_[f] + seconds;
  for (int g = f + 1; g <= frames_; ++g) {
    if (at_[g] + kTimeSlack >= due) return g;
  }
  return frames_ + 1;
}

void RunnerModel::Step(RunnerBody& body) {
  body.z += body.speed * kStep;
  const bool onGround = body.grounded;
  if (body.landing) {
    // The contact of the last step's landing is solved now: the fall stops, the jump is allowed, and
    // friction takes sideways speed in proportion to the fall's.
    body.landing = false;
    body.grounded = true;
    body.vy = 0;
    body.vx = std::max(0.0f, body.vx - kImpactFriction * body.impact);
    body.impact = 0;
  } else if (!body.grounded && !body.flying) {
    body.vy -= body.gravity * kStep;
    body.h += body.vy * kStep;
    if (body.h <= 0) {
      body.h = 0;
      body.landing = true;
      body.impact = -body.vy;
      body.sneakerRise = false;
    }
  }
  if (body.lateral == RunnerBody::kMoving) {
    if (onGround) body.vx = std::max(0.0f, body.vx - kFriction * body.gravity * kStep);
    body.x += (body.target > body.lane ? 1.0f : -1.0f) * body.vx * kStep;
  }
}

void RunnerModel::Update(RunnerBody& body, const RunnerPace& pace, const Timeline& timeline, int f) {
  if (body.lateral == RunnerBody::kStarting) {
    if (f >= body.checkAt) {
      body.lateral = RunnerBody::kMoving;
      body.vx = kSidewaysSpeed;
      body.from = body.x;
      body.z += kMoveStep;
      body.checkAt = static_cast<std::int16_t>(timeline.Resume(f, kWatchSeconds));
    }
  } else if (body.lateral == RunnerBody::kMoving && f >= body.checkAt) {
    if (std::abs(body.x - body.from) >= yard::kLaneWidth) {
      // The watcher stops the body (in the air it falls from rest) and the body snaps onto the lane.
      body.lane = body.target;
      body.x = yard::kLanes[body.lane];
      body.lateral = RunnerBody::kSettled;
      body.vx = 0;
      body.vy = 0;
    } else {
      body.checkAt = static_cast<std::int16_t>(timeline.Resume(f, kWatchSeconds));
    }
  }
  if (body.lowUntil > 0 && f >= body.lowUntil) body.lowUntil = pace.sneakers ? RunnerBody::kLowForGood : 0;
  if (body.sneakerRise && body.h >= kSneakersCapH) {
    body.sneakerRise = false;
    body.vy = 0;
    body.gravity = kAfterCapGravity;
  }
}

bool RunnerModel::Accepts(const RunnerBody& body, int f, Move move) {
  const bool settled = body.lateral == RunnerBody::kSettled;
  switch (move) {
    case Move::None:
      return true;
    case Move::Jump:
      // A jump during a lane change would stop the change and the watcher would then stop the jump.
      return !body.flying && body.grounded && settled;
    case Move::Roll:
      return !body.flying && settled && f > body.rollEnds;
    case Move::Left:
      return settled && body.lane > 0;
    case Move::Right:
      return settled && body.lane < 2;
  }
  return false;
}

void RunnerModel::Apply(RunnerBody& body, const RunnerPace& pace, const Timeline& timeline, int f,
                        Move move) {
  switch (move) {
    case Move::None:
      break;
    case Move::Jump:
      body.z += kMoveStep;
      body.grounded = false;
      body.landing = false;
      body.vy = pace.sneakers ? kSneakersJumpSpeed : kJumpSpeed;
      body.gravity = pace.sneakers ? kSneakersGravity : kJumpGravity;
      body.sneakerRise = pace.sneakers;
      break;
    case Move::Roll:
      body.lowUntil = body.rollEnds = static_cast<std::int16_t>(timeline.Resume(f, kRollSeconds));
      if (!body.grounded) body.vy = -(pace.sneakers ? kSneakersRollPush : kRollPush);
      body.sneakerRise = false;
      break;
    case Move::Left:
    case Move::Right:
      // The lane change's routine waits for the next frame before it gives the sideways speed.
      body.target = static_cast<std::int8_t>(body.lane + (move == Move::Right ? 1 : -1));
      body.lateral = RunnerBody::kStarting;
      body.checkAt = static_cast<std::int16_t>(f + 1);
      break;
  }
}

RunnerExtent RunnerModel::Extent(const RunnerBody& body) {
  RunnerExtent e;
  e.minX = body.x - kRadius;
  e.maxX = body.x + kRadius;
  e.minH = body.h + (body.low() ? kLowBottom : 0.0f);
  e.maxH = body.h + (body.low() ? kLowTop : kStandingHeight);
  e.halfZ = kRadius;
  return e;
}

}  // namespace game::autopilot
