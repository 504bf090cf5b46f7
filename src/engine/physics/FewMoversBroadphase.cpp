/*
 * Keeps Bullet's pair cache up to date by testing each mover against each live proxy, with no
 * tree. Proxies live in storage_ under a fixed id; live_ and movers_ point into it, and liveIndex_
 * finds a proxy's place in live_. setAabb only stores bounds: pairs change when
 * calculateOverlappingPairs runs, or when destroyProxy takes a proxy's pairs away.
 */
#include "engine/physics/FewMoversBroadphase.h"

#include <LinearMath/btAabbUtil2.h>

#include <algorithm>

namespace engine {

namespace {
bool Overlap(const btBroadphaseProxy& a, const btBroadphaseProxy& b) {
  return TestAabbAgainstAabb2(a.m_aabbMin, a.m_aabbMax, b.m_aabbMin, b.m_aabbMax);
}

// Returning true from processOverlap tells the cache to remove the pair, so this removes the pairs
// whose bounds no longer overlap.
class PartedPairs final : public btOverlapCallback {
 public:
  bool processOverlap(btBroadphasePair& pair) override { return !Overlap(*pair.m_pProxy0, *pair.m_pProxy1); }
};
}  // namespace

FewMoversBroadphase::FewMoversBroadphase(int moverGroups) : moverGroups_(moverGroups) {
  // The pair cache grows its tables only when pairs are added: fill it once with pairs of stand-ins
  // (some 250), so that a running game's pairs fit without allocating.
  constexpr int kStandIns = 23;
  btBroadphaseProxy standIns[kStandIns];
  for (int i = 0; i < kStandIns; ++i) {
    standIns[i] = btBroadphaseProxy(btVector3(0, 0, 0), btVector3(0, 0, 0), nullptr, -1, -1);
    standIns[i].m_uniqueId = i;
  }
  for (int i = 0; i < kStandIns; ++i) {
    for (int j = i + 1; j < kStandIns; ++j)
      pairs_.addOverlappingPair(&standIns[i], &standIns[j]);
  }
  for (int i = 0; i < kStandIns; ++i) {
    for (int j = i + 1; j < kStandIns; ++j)
      pairs_.removeOverlappingPair(&standIns[i], &standIns[j], nullptr);
  }
  free_.reserve(1024);
  live_.reserve(1024);
  liveIndex_.reserve(1024);
  movers_.reserve(64);
}

FewMoversBroadphase::~FewMoversBroadphase() = default;

btBroadphaseProxy* FewMoversBroadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int,
                                                    void* userPtr, int collisionFilterGroup,
                                                    int collisionFilterMask, btDispatcher*) {
  int id;
  // A freed id is reused first; otherwise the new id is the size of storage_, and liveIndex_ grows
  // along with it so that both stay indexed by id.
  if (free_.empty()) {
    id = static_cast<int>(storage_.size());
    storage_.emplace_back();
    liveIndex_.push_back(-1);
  } else {
    id = free_.back();
    free_.pop_back();
  }
  btBroadphaseProxy& proxy = storage_[static_cast<std::size_t>(id)];
  proxy = btBroadphaseProxy(aabbMin, aabbMax, userPtr, collisionFilterGroup, collisionFilterMask);
  proxy.m_uniqueId = id;
  liveIndex_[static_cast<std::size_t>(id)] = static_cast<int>(live_.size());
  live_.push_back(&proxy);
  // The group is looked at only here, so a proxy stays a mover, or not, until it is destroyed.
  if (collisionFilterGroup & moverGroups_) movers_.push_back(&proxy);
  return &proxy;
}

void FewMoversBroadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
  pairs_.removeOverlappingPairsContainingProxy(proxy, dispatcher);
  const int id = proxy->m_uniqueId;
  const int index = liveIndex_[static_cast<std::size_t>(id)];
  // The last live proxy fills the gap: removing B from A, B, C leaves A, C with C at index 1. If
  // the proxy is itself the last, its index is rewritten here, so the -1 has to come after.
  live_[static_cast<std::size_t>(index)] = live_.back();
  liveIndex_[static_cast<std::size_t>(live_.back()->m_uniqueId)] = index;
  live_.pop_back();
  liveIndex_[static_cast<std::size_t>(id)] = -1;
  if (auto it = std::find(movers_.begin(), movers_.end(), proxy); it != movers_.end()) movers_.erase(it);
  proxy->m_clientObject = nullptr;
  free_.push_back(id);
}

void FewMoversBroadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin,
                                  const btVector3& aabbMax, btDispatcher*) {
  proxy->m_aabbMin = aabbMin;
  proxy->m_aabbMax = aabbMax;
}

void FewMoversBroadphase::getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const {
  aabbMin = proxy->m_aabbMin;
  aabbMax = proxy->m_aabbMax;
}

void FewMoversBroadphase::rayTest(const btVector3& rayFrom, const btVector3&,
                                  btBroadphaseRayCallback& rayCallback, const btVector3& aabbMin,
                                  const btVector3& aabbMax) {
  // As Bullet's tree does: the bounds grown by the swept shape's, the ray clipped at the callback's
  // current nearest hit.
  for (btBroadphaseProxy* proxy : live_) {
    // Growing the bounds lets the swept box be tested as a ray: a proxy from 4 to 6 and a box from
    // -1 to 1 give 3 to 7.
    const btVector3 bounds[2] = {proxy->m_aabbMin - aabbMax, proxy->m_aabbMax - aabbMin};
    btScalar lambda = 0;
    if (btRayAabb2(rayFrom, rayCallback.m_rayDirectionInverse, rayCallback.m_signs, bounds, lambda, 0,
                   rayCallback.m_lambda_max)) {
      rayCallback.process(proxy);
    }
  }
}

void FewMoversBroadphase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax,
                                   btBroadphaseAabbCallback& callback) {
  for (btBroadphaseProxy* proxy : live_) {
    if (TestAabbAgainstAabb2(aabbMin, aabbMax, proxy->m_aabbMin, proxy->m_aabbMax)) callback.process(proxy);
  }
}

void FewMoversBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
  PartedPairs parted;
  pairs_.processAllOverlappingPairs(&parted, dispatcher);
  for (btBroadphaseProxy* mover : movers_) {
    for (btBroadphaseProxy* other : live_) {
      // The pair cache filters by group and finds pairs it already holds.
      if (other != mover && Overlap(*mover, *other)) pairs_.addOverlappingPair(mover, other);
    }
  }
}

void FewMoversBroadphase::getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const {
  // No volume limits this broadphase, so it reports the largest bounds Bullet has.
  aabbMin.setValue(-BT_LARGE_FLOAT, -BT_LARGE_FLOAT, -BT_LARGE_FLOAT);
  aabbMax.setValue(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
}

}  // namespace engine
