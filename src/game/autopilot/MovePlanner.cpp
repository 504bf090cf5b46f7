#include "game/autopilot/MovePlanner.h"

#include <algorithm>
#include <cmath>

#include "game/track/YardGeometry.h"

namespace game::autopilot {

namespace {

/// Forward room for the steps that the runner's moves add (0.2 each) within one plan.
constexpr float kMostAhead = 1.6f;
/// Slots of the table that merges equal bodies: a power of two, well above maxStates.
constexpr std::size_t kSlots = 8192;

constexpr Move kMoves[] = {Move::Jump, Move::Roll, Move::Left, Move::Right};

std::uint64_t Mix(std::uint64_t h) {
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdULL;
  h ^= h >> 33;
  h *= 0xc4ceb9fe1a85ec53ULL;
  h ^= h >> 33;
  return h;
}

/// `value` in steps of 1 / `perUnit`, in the low `bits` bits.
std::uint64_t Quantised(float value, float perUnit, int bits) {
  const float scaled = value * perUnit;
  const auto q = static_cast<std::int64_t>(scaled < 0 ? scaled - 0.5f : scaled + 0.5f);
  return static_cast<std::uint64_t>(q) & ((1ULL << bits) - 1);
}

}  // namespace

bool MovePlanner::OnGrid(const Timeline& timeline, int frame, const Node& node) const {
  const double at = timeline.at(frame);
  // Only the first swipe needs its exact frame.
  if (at <= settings_.fineSeconds && node.moves == 0) return true;
  // Whether the frame is the first at or past a line of a grid `every` seconds apart.
  const auto crosses = [&](double every) {
    return every <= 0 || std::floor(at / every) != std::floor(timeline.at(frame - 1) / every);
  };
  // A swipe in the air or during a lane change makes a new kind of way for every moment it may come
  // in: those come on the medium grid, and not in the far frames.
  const bool plain = node.body.grounded && node.body.lateral == RunnerBody::kSettled;
  if (!plain) return at <= settings_.mediumSeconds && crosses(settings_.mediumEvery);
  return crosses(at <= settings_.mediumSeconds ? settings_.mediumEvery : settings_.farEvery);
}

MovePlanner::BodyKey MovePlanner::Key(const Node& node, int frame, float zBase) {
  const RunnerBody& b = node.body;
  std::uint64_t k = 0;
  k = (k << 2) | static_cast<std::uint64_t>(b.lane);
  k = (k << 2) | static_cast<std::uint64_t>(b.target);
  k = (k << 2) | static_cast<std::uint64_t>(b.lateral + 2);
  k = (k << 1) | (b.grounded ? 1U : 0U);
  k = (k << 1) | (b.landing ? 1U : 0U);
  k = (k << 1) | (b.sneakerRise ? 1U : 0U);
  k = (k << 1) | (b.flying ? 1U : 0U);
  k = (k << 10) | Quantised(b.h, 25, 10);
  k = (k << 9) | Quantised(b.vy, 4, 9);
  k = (k << 5) | Quantised(b.gravity, 0.2f, 5);
  k = (k << 11) | Quantised(b.z - zBase, 20, 11);
  const int low = b.lowUntil == RunnerBody::kLowForGood ? 127 : b.lowUntil == 0 ? 0 : b.lowUntil - frame + 1;
  k = (k << 7) | (static_cast<std::uint64_t>(std::clamp(low, 0, 127)));
  k = (k << 3) | static_cast<std::uint64_t>(std::clamp(b.checkAt - frame, 0, 7));
  k = (k << 6) | static_cast<std::uint64_t>(std::clamp(b.rollEnds - frame, 0, 63));
  std::uint64_t m = 0;
  m = (m << 12) | Quantised(b.x, 50, 12);
  m = (m << 7) | Quantised(b.vx, 4, 7);
  m = (m << 7) | Quantised(b.impact, 2, 7);
  return {k, m};
}

void MovePlanner::Prepare(const PlanRequest& request, const std::vector<Solid>& solids,
                          const std::vector<Pickup>& pickups) {
  const Timeline& timeline = *request.timeline;
  const int steps = timeline.stepsBefore(timeline.frames());
  const float dz = request.body.speed * RunnerModel::kStep;
  // A flight that ends within the plan may leave the runner slower.
  float slowest = dz;
  flightEnds_.clear();
  for (std::size_t i = 0; i < pickups.size(); ++i) {
    if (!pickups[i].endsFlight || !request.body.flying) continue;
    flightEnds_.push_back(static_cast<std::int32_t>(i));
    if (pickups[i].speedAfter > 0) slowest = std::min(slowest, pickups[i].speedAfter * RunnerModel::kStep);
  }
  const float reach = RunnerModel::kRadius + settings_.comfort + 0.05f;
  near_.clear();
  nearStart_.assign(static_cast<std::size_t>(steps) + 1, 0);
  pickupAt_.clear();
  pickupStart_.assign(static_cast<std::size_t>(steps) + 1, 0);

  // The solids each step may touch, with where a moving one stands by then: it moves in the Updates,
  // so a step sees it where the Update before left it.
  int f = 1;
  for (int j = 0; j < steps; ++j) {
    while (timeline.stepsBefore(f) <= j)
      ++f;
    const double seconds = timeline.at(f - 1);
    const float nearest = request.z + slowest * static_cast<float>(j + 1);
    const float furthest = request.z + dz * static_cast<float>(j + 1);
    nearStart_[static_cast<std::size_t>(j)] = static_cast<std::int32_t>(near_.size());
    for (std::size_t i = 0; i < solids.size(); ++i) {
      const Solid& s = solids[i];
      float shift = 0;
      if (s.vz != 0) {
        double from = 0;
        if (std::isfinite(s.startZ))
          from = std::max(0.0, static_cast<double>(s.startZ - request.z) / request.body.speed);
        shift = static_cast<float>(s.vz * std::max(0.0, seconds - from));
      }
      if (s.max.z + shift < nearest - reach || s.min.z + shift > furthest + reach + kMostAhead) continue;
      near_.push_back({static_cast<std::int32_t>(i), shift});
    }
  }
  nearStart_[static_cast<std::size_t>(steps)] = static_cast<std::int32_t>(near_.size());

  // Each pickup is taken (or not) at the step that brings the runner level with it.
  scratch_.assign(static_cast<std::size_t>(steps), 0);
  std::vector<std::int32_t>& count = scratch_;
  auto stepOf = [&](const Pickup& p) {
    const float j = (p.at.z - request.z) / dz - 1;
    return static_cast<int>(std::lround(j));
  };
  for (const Pickup& p : pickups) {
    const int j = stepOf(p);
    if (j >= 0 && j < steps) ++count[static_cast<std::size_t>(j)];
  }
  int total = 0;
  for (int j = 0; j < steps; ++j) {
    pickupStart_[static_cast<std::size_t>(j)] = total;
    total += count[static_cast<std::size_t>(j)];
    count[static_cast<std::size_t>(j)] = pickupStart_[static_cast<std::size_t>(j)];
  }
  pickupStart_[static_cast<std::size_t>(steps)] = total;
  pickupAt_.resize(static_cast<std::size_t>(total));
  for (std::size_t i = 0; i < pickups.size(); ++i) {
    const int j = stepOf(pickups[i]);
    if (j >= 0 && j < steps)
      pickupAt_[static_cast<std::size_t>(count[static_cast<std::size_t>(j)]++)] =
          static_cast<std::int32_t>(i);
  }
}

bool MovePlanner::StepNode(Node& node, int step, const PlanRequest& request, const std::vector<Solid>& solids,
                           const std::vector<Pickup>& pickups) const {
  // The physics step finds its contacts after the runner's forward move but before it moves the body
  // by its speeds: the body's last pose at its new z.
  const RunnerExtent e = RunnerModel::Extent(node.body);
  RunnerModel::Step(node.body);
  const float z = request.z + node.body.z;
  const auto j = static_cast<std::size_t>(step);
  if (node.body.flying) {
    // The flight ends where its trail does, in whichever lane: passing its last coin by does not make
    // it last (its timer ends it too).
    for (const std::int32_t i : flightEnds_) {
      const Pickup& p = pickups[static_cast<std::size_t>(i)];
      if (z + e.halfZ < p.at.z - p.radius) continue;
      node.body.flying = false;
      if (p.speedAfter > 0) node.body.speed = p.speedAfter;
    }
  }
  for (std::int32_t n = nearStart_[j]; n < nearStart_[j + 1]; ++n) {
    const Near& near = near_[static_cast<std::size_t>(n)];
    const Solid& s = solids[static_cast<std::size_t>(near.solid)];
    const float gapX = std::max(s.min.x - e.maxX, e.minX - s.max.x);
    const float gapH = std::max(s.min.y - e.maxH, e.minH - s.max.y);
    const float gapZ = std::max(s.min.z + near.shift - (z + e.halfZ), (z - e.halfZ) - (s.max.z + near.shift));
    const float clearance = std::max({gapX, gapH, gapZ});
    if (clearance >= settings_.comfort) continue;
    if (clearance < settings_.touch) {
      if (s.kind != SolidKind::Deadly) return false;
      // A flight may end before its trail does (its timer runs out), and a board is worth keeping:
      // a way through either is taken only when there is no other.
      if (node.body.flying) {
        node.score -= settings_.flightHitCost;
        continue;
      }
      if (!request.deadlyCosts) return false;
      node.score -= settings_.boardCost;
      continue;
    }
    node.score -= settings_.closeCost * (settings_.comfort - clearance) / settings_.comfort;
  }
  for (std::int32_t n = pickupStart_[j]; n < pickupStart_[j + 1]; ++n) {
    const Pickup& p = pickups[static_cast<std::size_t>(pickupAt_[static_cast<std::size_t>(n)])];
    const float dx = std::max({e.minX - p.at.x, p.at.x - e.maxX, 0.0f});
    const float dh = std::max({e.minH - p.at.y, p.at.y - e.maxH, 0.0f});
    if (dx * dx + dh * dh <= p.radius * p.radius) node.score += p.value;
  }
  return true;
}

void MovePlanner::Offer(const Node& node) {
  const BodyKey key = Key(node, frame_, zBase_);
  std::size_t at = Mix(key.body ^ Mix(key.side)) & (kSlots - 1);
  for (;;) {
    Slot& slot = slots_[at];
    if (slot.stamp != stamp_) {
      if (static_cast<int>(next_.size()) >= settings_.maxStates) return;
      slot = {key, static_cast<std::int32_t>(next_.size()), stamp_};
      next_.push_back(node);
      return;
    }
    if (slot.key.body == key.body && slot.key.side == key.side) {
      Node& kept = next_[static_cast<std::size_t>(slot.node)];
      if (node.score > kept.score) kept = node;
      return;
    }
    at = (at + 1) & (kSlots - 1);
  }
}

Plan MovePlanner::Search(const PlanRequest& request, const std::vector<Solid>& solids,
                         const std::vector<Pickup>& pickups) {
  const Timeline& timeline = *request.timeline;
  Plan plan;
  if (!(request.body.speed > 0) || timeline.frames() == 0) return plan;
  Prepare(request, solids, pickups);
  if (slots_.size() != kSlots) slots_.assign(kSlots, Slot{});
  current_.clear();
  current_.push_back({request.body, 0, static_cast<std::int16_t>(request.firstFrame), Move::None, 0, 0, 0});

  int reach = 0;
  int step = 0;
  for (int f = 1; f <= timeline.frames(); ++f) {
    frame_ = f;
    if (++stamp_ == 0) {
      for (Slot& slot : slots_)
        slot.stamp = 0;
      stamp_ = 1;
    }
    next_.clear();
    const int steps = timeline.steps(f);
    zBase_ = request.body.speed * RunnerModel::kStep * static_cast<float>(step + steps);
    for (const Node& from : current_) {
      Node node = from;
      bool alive = true;
      for (int s = 0; s < steps && alive; ++s)
        alive = StepNode(node, step + s, request, solids, pickups);
      if (!alive) continue;
      plan.states++;
      if (node.body.grounded) node.airMoves = 0;
      // The swipe recognised in the Update acts before the routines that resume after it.
      if (f == request.pendingFrame && request.pending != Move::None) {
        if (RunnerModel::Accepts(node.body, f, request.pending))
          RunnerModel::Apply(node.body, request.pace, timeline, f, request.pending);
        node.nextSwipe = static_cast<std::int16_t>(std::max<int>(node.nextSwipe, f + request.gapFrames));
        RunnerModel::Update(node.body, request.pace, timeline, f);
        Offer(node);
        continue;
      }
      Node still = node;
      RunnerModel::Update(still.body, request.pace, timeline, f);
      Offer(still);
      if (f < node.nextSwipe || node.moves >= settings_.mostMoves || !OnGrid(timeline, f, node)) continue;
      // One swipe in the air (a fall or a dodge) is what a jump leaves room for.
      if (!node.body.grounded && node.airMoves > 0) continue;
      for (const Move move : kMoves) {
        if (!RunnerModel::Accepts(node.body, f, move)) continue;
        Node moved = node;
        RunnerModel::Apply(moved.body, request.pace, timeline, f, move);
        RunnerModel::Update(moved.body, request.pace, timeline, f);
        moved.score -= settings_.moveCost;
        ++moved.moves;
        if (!node.body.grounded) ++moved.airMoves;
        moved.nextSwipe = static_cast<std::int16_t>(f + request.gapFrames);
        if (moved.first == Move::None) {
          moved.first = move;
          moved.firstFrame = static_cast<std::int16_t>(f);
        }
        Offer(moved);
      }
    }
    step += steps;
    if (next_.empty()) break;
    reach = f;
    current_.swap(next_);
  }
  // The best of the states that lasted longest.
  Node best = current_.front();
  for (const Node& node : current_) {
    if (node.score > best.score) best = node;
  }
  plan.move = best.first;
  plan.frame = best.firstFrame;
  plan.reach = reach;
  plan.safe = reach == timeline.frames();
  plan.score = best.score;
  return plan;
}

}  // namespace game::autopilot
