/*
 * Flattens the scene's collider trees into two lists the autopilot can plan on: solids as world
 * boxes with a speed along z, and pickups as spheres with a value. Observe walks the roots inside
 * a z window, AddTree descends through their children, and AddCollider measures each collider and
 * files it by whether it is a trigger. Speeds come from comparing a solid's near face with the one
 * noted at the previous look, so they need repeated Observe calls with a rising `now`. The notes
 * for this look gather in seen_ while SpeedOf still reads lastSeen_; the two swap at the end.
 */
#include "game/autopilot/YardView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/track/Shipmuving.h"
#include "game/track/YardGeometry.h"

namespace game::autopilot {

namespace {

using engine::Vec3;

/// Children of a root reach this far from it along z (a train is 20 long).
constexpr float kTreeReach = 25;
/// A collider that moved faster than this between two looks was placed anew, not driven.
constexpr float kFastestDrive = 60;
/// The pace the long jetpack flight leaves the runner at.
constexpr float kSpeedAfterLongFlight = 15;

/// The world box around a collider's local box of half extents `half` about `center`.
void WorldBox(const engine::Transform& t, Vec3 center, Vec3 half, Vec3& min, Vec3& max) {
  const Vec3 c = t.TransformPoint(center);
  const glm::mat3 r = glm::mat3_cast(t.rotation());
  const Vec3 h = half * glm::abs(t.lossyScale());
  Vec3 e{0.0f};
  for (int i = 0; i < 3; ++i) {
    // glm matrices are indexed column first, so r[j][i] is how far local axis j leans along world
    // axis i. Summing absolute values gives the tightest axis-aligned box: half extents (1, 1, 10)
    // turned 90 degrees about y become (10, 1, 1).
    for (int j = 0; j < 3; ++j)
      e[i] += std::abs(r[j][i]) * h[j];
  }
  min = c - e;
  max = c + e;
}

void Bounds(const engine::Collider& collider, Vec3& min, Vec3& max) {
  const engine::Transform& t = collider.transform();
  if (const auto* box = dynamic_cast<const engine::BoxCollider*>(&collider)) {
    WorldBox(t, box->center(), box->size() / 2.0f, min, max);
  } else if (const auto* sphere = dynamic_cast<const engine::SphereCollider*>(&collider)) {
    const Vec3 s = glm::abs(t.lossyScale());
    // The largest axis scale wins, so radius 0.5 under scale (1, 2, 1) counts as 1.
    const float r = sphere->radius() * std::max({s.x, s.y, s.z});
    const Vec3 c = t.TransformPoint(sphere->center());
    min = c - Vec3(r);
    max = c + Vec3(r);
  } else if (const auto* capsule = dynamic_cast<const engine::CapsuleCollider*>(&collider)) {
    const float r = capsule->radius();
    // Boxed as standing along its local y. The height includes the caps, so it can't be less than
    // the diameter: height 1 with radius 0.8 gives a half height of 0.8, not 0.5.
    WorldBox(t, capsule->center(), {r, std::max(capsule->height() / 2, r), r}, min, max);
  } else {
    const Vec3 c = t.position();
    // Other collider shapes shrink to a point at the object's position.
    min = max = c;
  }
}

}  // namespace

SolidKind YardView::KindOf(std::string_view tag) {
  if (tag == "die" || tag == "newdie") return SolidKind::Deadly;
  if (tag == "ship" || tag == "shipnotdie" || tag == "thanhchan" || tag == "cau") return SolidKind::Side;
  return SolidKind::Other;
}

float YardView::ValueOf(std::string_view tag) {
  // Coins are the unit; a power-up is worth a few of them, more where it saves the run.
  struct Value {
    std::string_view tag;
    float value;
  };
  static constexpr Value kValues[] = {
      {"coin", 1},   {"namcham", 5}, {"iteamgiay", 3}, {"x2coin", 4}, {"bay", 5},
      {"baycao", 6}, {"van", 8},     {"key", 6},       {"hopqua", 4},
  };
  for (const Value& v : kValues) {
    if (v.tag == tag) return v.value;
  }
  return 0;
}

// Leaves lastSeen_ and lastLook_ alone, so Observe can start with it and still measure speeds.
void YardView::Clear() {
  solids_.clear();
  pickups_.clear();
}

void YardView::Observe(const engine::Scene& scene, const engine::GameObject* runner, float fromZ, float toZ,
                       double now) {
  Clear();
  now_ = now;
  seen_.clear();
  // Without a runner the window's near edge stands in for its z.
  const float runnerZ = runner ? runner->transform().position().z : fromZ;
  for (const engine::GameObject* root : scene.roots()) {
    if (!root || root == runner || !root->activeInHierarchy()) continue;
    const float z = root->transform().position().z;
    if (z < fromZ - kTreeReach || z > toZ + kTreeReach) continue;
    // A train at rest at its anchor starts driving at the runner once the runner comes within reach.
    float startVz = 0;
    float startZ = -std::numeric_limits<float>::infinity();
    if (const auto* train = root->GetComponent<Shipmuving>(); train && train->con) {
      const bool atAnchor = glm::distance(train->con->position(), root->transform().position()) < 1e-3f;
      // Only a train the runner has yet to reach gets a forecast start. Once the train has left
      // its anchor, SpeedOf measures it instead.
      if (atAnchor && runnerZ <= z - Shipmuving::kLead) {
        startVz = -Shipmuving::kSpeed;
        startZ = z - Shipmuving::kLead;
      }
    }
    AddTree(*root, startVz, startZ);
  }
  // SpeedOf searches this list by address at the next look, so both must use the same order.
  // std::less gives a total order even for unrelated pointers, which a plain < does not promise.
  std::sort(seen_.begin(), seen_.end(),
            [](const Seen& a, const Seen& b) { return std::less<>()(a.collider, b.collider); });
  lastSeen_.swap(seen_);
  // Moves on only after the walk; set earlier, it would make every time step zero and every speed
  // 0.
  lastLook_ = now;
}

// Appends without clearing. now_ never runs ahead of lastLook_ here except before the first look,
// and SpeedOf gives 0 in both cases.
void YardView::Add(const engine::GameObject& object) {
  AddTree(object, 0, -std::numeric_limits<float>::infinity());
}

void YardView::AddTree(const engine::GameObject& object, float startVz, float startZ) {
  if (!object.activeInHierarchy()) return;
  for (const auto& component : object.components()) {
    const auto* collider = dynamic_cast<const engine::Collider*>(component.get());
    if (collider && collider->enabled()) AddCollider(*collider, object, startVz, startZ);
  }
  for (const engine::Transform* child : object.transform().children())
    AddTree(child->gameObject(), startVz, startZ);
}

void YardView::AddCollider(const engine::Collider& collider, const engine::GameObject& owner, float startVz,
                           float startZ) {
  Vec3 min, max;
  Bounds(collider, min, max);
  min.y -= yard::kGroundTop;
  max.y -= yard::kGroundTop;
  if (collider.isTrigger()) {
    const float value = ValueOf(owner.tag);
    if (value <= 0) return;
    const Vec3 half = (max - min) / 2.0f;
    Pickup pickup{(min + max) / 2.0f, std::max({half.x, half.y, half.z}), value};
    // The trails' last coins, by the names the runner knows them by.
    if (owner.name == "coinend") pickup.endsFlight = true;
    if (owner.name == "coinendtem2") {
      pickup.endsFlight = true;
      pickup.speedAfter = kSpeedAfterLongFlight;
    }
    pickups_.push_back(pickup);
    return;
  }
  // The ground is where the runner's model stands anyway.
  if (owner.tag == "wall") return;
  Solid solid{min, max, SpeedOf(collider, min.z), -std::numeric_limits<float>::infinity(), KindOf(owner.tag)};
  // A measured speed takes precedence over the forecast, which only fills in for a solid that
  // reads as standing still.
  if (solid.vz == 0 && startVz != 0) {
    solid.vz = startVz;
    solid.startZ = startZ;
  }
  solids_.push_back(solid);
  // The same face must be noted here as is passed to SpeedOf, or the difference would include the
  // solid's length.
  seen_.push_back({&collider, min.z});
}

float YardView::SpeedOf(const engine::Collider& collider, float z) const {
  const double dt = now_ - lastLook_;
  // The first look has nothing to compare with, and a stopped clock would divide by zero.
  if (lastLook_ < 0 || dt <= 0) return 0;
  const auto at = std::lower_bound(lastSeen_.begin(), lastSeen_.end(), &collider,
                                   [](const Seen& s, const auto* c) { return std::less<>()(s.collider, c); });
  // lower_bound may land on a neighbour when the collider is new, so the address is checked too.
  if (at == lastSeen_.end() || at->collider != &collider) return 0;
  const float speed = static_cast<float>((z - at->z) / dt);
  // From z 50 to 49.5 in 0.025 s is -20 and is kept; a jump of 5 in 0.02 s is 250 and counts as
  // rest.
  return std::abs(speed) > kFastestDrive ? 0.0f : speed;
}

}  // namespace game::autopilot
