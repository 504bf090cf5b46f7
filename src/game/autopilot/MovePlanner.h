#pragma once
#include <cstdint>
#include <vector>

#include "game/autopilot/RunnerModel.h"
#include "game/autopilot/YardView.h"

namespace game::autopilot {

/// Where a plan starts and what it may do.
struct PlanRequest {
  RunnerBody body;
  RunnerPace pace;
  /// The runner's z now; the body's z counts from here.
  float z = 0;
  /// The frames the plan covers.
  const Timeline* timeline = nullptr;
  /// The first frame whose Update may recognise a new swipe: a swipe started now is pressed in
  /// frame 1 and drawn in frame 2.
  int firstFrame = 2;
  /// A swipe already on its way, recognised in `pendingFrame`'s Update (None: none).
  Move pending = Move::None;
  int pendingFrame = 0;
  /// Frames from one recognised swipe to the next (press, then draw and release).
  int gapFrames = 2;
  /// A hoverboard takes deadly hits: they cost the board, not the run.
  bool deadlyCosts = false;
};

/// The best way found through the frames of a request.
struct Plan {
  /// The first swipe of the way and the frame whose Update must recognise it (0: no swipe).
  Move move = Move::None;
  int frame = 0;
  /// The way touches nothing to the end of the timeline.
  bool safe = false;
  /// Frames the best way lasts (all of them when safe).
  int reach = 0;
  float score = 0;
  /// Runner states the search looked at.
  int states = 0;
};

/// A search over the runner's moves, frame by frame, for the way through the solids ahead that takes
/// the most pickups with the fewest close shaves. Each runner state is stepped with RunnerModel and
/// branches where a swipe may be recognised; states that come to the same body merge and keep the
/// better score, so the search grows with the distinct bodies, not with the ways to reach them.
/// Holds its buffers between searches: a search allocates nothing once they have grown.
class MovePlanner {
 public:
  struct Settings {
    /// Closer than this to a solid counts as a close shave, costing up to `closeCost` per step.
    float comfort = 0.4f;
    float closeCost = 3.0f;
    /// Closer than this is a touch: the physics reports contacts a few hundredths before the shapes
    /// meet.
    float touch = 0.08f;
    /// Cost of each swipe, so that no swipe is made for nothing.
    float moveCost = 0.05f;
    /// Cost of a deadly hit that a hoverboard takes, and of each step through a deadly solid in a
    /// flight.
    float boardCost = 40;
    float flightHitCost = 10;
    /// Most runner states kept per frame.
    int maxStates = 3000;
    /// Most swipes in one way. Swipes may come in every frame for `fineSeconds` (scaled seconds
    /// from now), then on a grid `mediumEvery` seconds apart until `mediumSeconds`, then `farEvery`
    /// apart: the first swipe is timed exactly, the later ones only show that a way goes on. A grid
    /// of 0 takes every frame.
    int mostMoves = 4;
    double fineSeconds = 0.13;
    double mediumSeconds = 0.67;
    double mediumEvery = 0.067;
    double farEvery = 0.133;
  };

  MovePlanner() = default;
  explicit MovePlanner(Settings settings) : settings_(settings) {}

  Plan Search(const PlanRequest& request, const std::vector<Solid>& solids,
              const std::vector<Pickup>& pickups);

 private:
  struct Node {
    RunnerBody body;
    float score;
    std::int16_t nextSwipe;  // first frame a new swipe may be recognised
    Move first;
    std::int16_t firstFrame;
    std::int8_t moves;
    /// Swipes since the last landing.
    std::int8_t airMoves;
  };
  struct Near {
    std::int32_t solid;
    float shift;  // the solid's z offset at this step
  };
  void Prepare(const PlanRequest& request, const std::vector<Solid>& solids,
               const std::vector<Pickup>& pickups);
  /// Steps a node through one step; false when it dies.
  bool StepNode(Node& node, int step, const PlanRequest& request, const std::vector<Solid>& solids,
                const std::vector<Pickup>& pickups) const;
  void Offer(const Node& node);
  bool OnGrid(const Timeline& timeline, int frame, const Node& node) const;
  struct BodyKey {
    std::uint64_t body = 0;
    std::uint64_t side = 0;
  };
  /// The node's body, rounded so that bodies a player could not tell apart merge; `zBase` is where
  /// a body that made no move stands in this frame.
  static BodyKey Key(const Node& node, int frame, float zBase);

  Settings settings_;
  std::vector<Node> current_;
  std::vector<Node> next_;
  std::vector<Near> near_;
  std::vector<std::int32_t> nearStart_;
  std::vector<std::int32_t> pickupAt_;
  std::vector<std::int32_t> flightEnds_;
  std::vector<std::int32_t> pickupStart_;
  std::vector<std::int32_t> scratch_;
  /// The table that merges equal bodies: a slot is taken in the search's current frame when its
  /// stamp is the frame's.
  struct Slot {
    BodyKey key;
    std::int32_t node = 0;
    std::uint32_t stamp = 0;
  };
  std::vector<Slot> slots_;
  std::uint32_t stamp_ = 0;
  int frame_ = 0;
  float zBase_ = 0;
};

}  // namespace game::autopilot
