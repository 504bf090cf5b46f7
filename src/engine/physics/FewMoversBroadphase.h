#pragma once
#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>
#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

#include <deque>
#include <vector>

namespace engine {

/// Bullet's broadphase for a world where few objects move and only they meet anything: every proxy of
/// the mover groups is tested against every other proxy once per step; two proxies outside those
/// groups are never tested. Proxies are recycled, so adding and removing objects does not allocate
/// once the world has held that many.
class FewMoversBroadphase final : public btBroadphaseInterface {
 public:
  explicit FewMoversBroadphase(int moverGroups);
  ~FewMoversBroadphase() override;
  FewMoversBroadphase(const FewMoversBroadphase&) = delete;
  FewMoversBroadphase& operator=(const FewMoversBroadphase&) = delete;

  btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType,
                                 void* userPtr, int collisionFilterGroup, int collisionFilterMask,
                                 btDispatcher* dispatcher) override;
  void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
  void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
               btDispatcher* dispatcher) override;
  void getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const override;
  void rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& rayCallback,
               const btVector3& aabbMin, const btVector3& aabbMax) override;
  void aabbTest(const btVector3& aabbMin, const btVector3& aabbMax,
                btBroadphaseAabbCallback& callback) override;
  /// Drops the pairs whose bounds parted, then adds those of movers whose bounds meet another's.
  void calculateOverlappingPairs(btDispatcher* dispatcher) override;
  btOverlappingPairCache* getOverlappingPairCache() override { return &pairs_; }
  const btOverlappingPairCache* getOverlappingPairCache() const override { return &pairs_; }
  void getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const override;
  void printStats() override {}

 private:
  const int moverGroups_;
  btHashedOverlappingPairCache pairs_;
  std::deque<btBroadphaseProxy> storage_;  // never moves a proxy; index = unique id
  std::vector<int> free_;                  // ids of unused proxies
  std::vector<btBroadphaseProxy*> live_;
  std::vector<int> liveIndex_;  // per id: where in live_
  std::vector<btBroadphaseProxy*> movers_;
};

}  // namespace engine
