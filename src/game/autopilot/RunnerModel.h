#pragma once
#include <cstdint>

#include "game/runner/Playermuving.h"

namespace game::autopilot {

/// What one swipe asks of the runner. Left is towards -x, the player's left.
enum class Move : std::uint8_t { None, Jump, Roll, Left, Right };

const char* MoveName(Move move);

/// The future frames a plan looks at: how many physics steps each runs and the scaled time of its
/// Update, so that a move recognised in a frame's Update starts at the right step. Frame 0 is the
/// frame that has just run.
class Timeline {
 public:
  static constexpr int kMaxFrames = 720;

  /// Frames of `frameSeconds` real seconds at time scale `timeScale`, with `accumulator` scaled
  /// seconds not yet stepped, for about `seconds` of scaled time.
  void Build(double accumulator, double frameSeconds, float timeScale, double seconds);

  int frames() const { return frames_; }
  /// Physics steps run at the start of frame f (1 to frames()).
  int steps(int f) const { return steps_[f]; }
  /// Steps run before frame f's Update, counted from now.
  int stepsBefore(int f) const { return before_[f]; }
  /// Scaled seconds from now to frame f's Update.
  double at(int f) const { return at_[f]; }
  /// The first frame after `f` whose Update comes at least `seconds` after frame f's: where a
  /// routine that waits that long from frame f resumes. Beyond the last frame: frames() + 1.
  int Resume(int f, double seconds) const;

 private:
  int frames_ = 0;
  int steps_[kMaxFrames + 2] = {};
  int before_[kMaxFrames + 2] = {};
  double at_[kMaxFrames + 2] = {};
};

/// The runner as the planner moves it, one physics step or one Update at a time, with the rules of
/// Playermuving and of its body in the physics: a jump and a roll take effect in the Update that
/// recognises the swipe, a lane change one Update later; a lane change ends at the check of its
/// watcher (every 0.02 s) that finds it a lane width away and then stops the body, in the air too; a
/// roll keeps the low shape 0.5 s; a landing counts (and allows the next jump) one step after the body
/// reaches the ground, and the ground's friction slows a lane change, most of all at a hard landing.
struct RunnerBody {
  /// Sentinels of `lateral` and `lowUntil`.
  static constexpr std::int8_t kSettled = -2;
  static constexpr std::int8_t kStarting = -1;
  static constexpr std::int8_t kMoving = 0;
  static constexpr std::int16_t kLowForGood = -1;

  float x = 0;
  /// Bottom of the capsule above the ground's top.
  float h = 0;
  /// Vertical speed and the size of gravity, units per scaled second (squared).
  float vy = 0;
  float gravity = 40;
  /// Sideways speed of a lane change, units per scaled second, and the x it started from.
  float vx = 0;
  float from = 0;
  /// Vertical speed at which the body reached the ground, while that landing is not yet counted.
  float impact = 0;
  /// Forward distance from where the plan starts: the run's steps, and 0.2 for each jump and lane
  /// change, which step the runner ahead.
  float z = 0;
  /// Forward units per scaled second.
  float speed = 16;
  /// The lane it stands in or left, and the lane it is changing to (the same when settled).
  std::int8_t lane = 1;
  std::int8_t target = 1;
  /// kSettled, kStarting (the sideways speed comes at a later Update) or kMoving.
  std::int8_t lateral = kSettled;
  /// On the ground with the landing counted: a jump is allowed.
  bool grounded = true;
  /// Reached the ground in the last step; the landing counts in the next.
  bool landing = false;
  /// In a super sneakers jump: still rising towards its cap.
  bool sneakerRise = false;
  /// A jetpack flight: no jump, no roll, deadly hits do nothing. It ends at its trail's last coin.
  bool flying = false;
  /// Frame of the lane change's next step in an Update: its start (while kStarting), then each
  /// check of its watcher.
  std::int16_t checkAt = 0;
  /// 0 standing; the frame whose Update gives the standing shape back; or kLowForGood.
  std::int16_t lowUntil = 0;
  /// The frame whose Update ends the last roll's routine (whatever the shape is by then).
  std::int16_t rollEnds = 0;

  bool low() const { return lowUntil != 0; }
};

/// The power-ups that stay for the whole of a plan.
struct RunnerPace {
  /// Super sneakers: higher jumps, low shape throughout.
  bool sneakers = false;
};

/// The space the runner's capsule takes, as a box: x and height above the ground, z about its centre.
struct RunnerExtent {
  float minX, maxX;
  float minH, maxH;
  float halfZ;
};

class RunnerModel {
 public:
  static constexpr float kRadius = Playermuving::kStandingShape.radius;
  static constexpr float kStandingHeight = Playermuving::kStandingShape.height;
  /// The low shape's bottom and top above the standing shape's bottom.
  static constexpr float kLowBottom =
      (Playermuving::kLowShape.center.y - Playermuving::kLowShape.height / 2) -
      (Playermuving::kStandingShape.center.y - Playermuving::kStandingShape.height / 2);
  static constexpr float kLowTop = kLowBottom + Playermuving::kLowShape.height;
  /// Sideways speed of a lane change (the runner's mainvectory), units per second.
  static constexpr float kSidewaysSpeed = 15;
  static constexpr float kStep = 0.02f;

  /// One physics step: gravity, the landing, the sideways move.
  static void Step(RunnerBody& body);
  /// The routines that resume in frame f's Update: a lane change's start and stop, the roll's end,
  /// the sneakers jump's cap.
  static void Update(RunnerBody& body, const RunnerPace& pace, const Timeline& timeline, int f);
  /// Whether the runner would act on `move` recognised in frame f's Update. A lane change waits while
  /// another one runs, and a roll is refused while the last one's routine runs: that routine's end
  /// would give the standing shape back in the middle of the new roll.
  static bool Accepts(const RunnerBody& body, int f, Move move);
  /// `move` recognised in frame f's Update, before the routines of that frame (Update).
  static void Apply(RunnerBody& body, const RunnerPace& pace, const Timeline& timeline, int f, Move move);
  static RunnerExtent Extent(const RunnerBody& body);
};

}  // namespace game::autopilot
