/*
 * Runs Bullet for the game's colliders and bodies. Each one that joins gets a record in proxies_,
 * and its id is stored in the Bullet objects and shapes so that contacts lead back to it. Step
 * hands moved transforms to Bullet, simulates, writes body poses back and turns touching pairs
 * into events, which DispatchContacts then delivers to behaviours. Colliders without a body are
 * "loose": they stay parked outside Bullet until something a body carries comes near. Records of
 * destroyed components outlive them by a step, so that exit events can still name them.
 */
#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Check.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/FewMoversBroadphase.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TriggerOverlap.h"

namespace engine {

namespace {
// The one living world, set by the constructor and cleared by the destructor. NearPhase is a
// static callback and reaches its world through this.
PhysicsWorld* current = nullptr;

// Broadphase groups: what a body carries meets everything; statics and triggers standing on their
// own meet only that, so Bullet never pairs two of them.
constexpr int kCarriedGroup = 1;
constexpr int kStaticGroup = 2;
constexpr int kTriggerGroup = 4;
constexpr int kAllGroups = kCarriedGroup | kStaticGroup | kTriggerGroup;

// The groups, and no pair between two parts of one body (user index 2 is the carrying body's id).
class PairFilter final : public btOverlapFilterCallback {
 public:
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    // Each side's group must be in the other's mask. Carried (group 1, mask 7) against static
    // (group 2, mask 1) gives 1 & 1 and 2 & 7, so it passes; static against trigger gives 2 & 1 =
    // 0 and is refused.
    if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) ||
        !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
      return false;
    const int bodyA = static_cast<const btCollisionObject*>(a->m_clientObject)->getUserIndex2();
    const int bodyB = static_cast<const btCollisionObject*>(b->m_clientObject)->getUserIndex2();
    // A body stores its own id, a collider it carries stores the same id, and one without a body
    // stores -1. So body 7 and its trigger, both 7, make no pair, while body 7 and a static at -1
    // do.
    return bodyA < 0 || bodyA != bodyB;
  }
};

// Bounds of a loose object reach this much further than Bullet's would, against rounding.
constexpr float kReachSlack = 0.01f;

bool Finite(Vec3 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The other ids keep their order; an id that is not in the list changes nothing.
void EraseId(std::vector<std::uint32_t>& ids, std::uint32_t id) {
  if (auto it = std::find(ids.begin(), ids.end(), id); it != ids.end()) ids.erase(it);
}
}  // namespace

// Bullet's world, with the loose objects sorted into and out of it once the bounds of what bodies
// carry are known for the step (Bullet's own, moves included), just before it looks for pairs.
class PhysicsWorld::SteppedWorld final : public btDiscreteDynamicsWorld {
 public:
  SteppedWorld(PhysicsWorld& owner, btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
               btConstraintSolver* solver, btCollisionConfiguration* config)
      : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, config), owner_(owner) {
    // Objects come and go as bodies pass them; Bullet's lists of them grow once, up front.
    constexpr int kObjects = 1024;
    m_collisionObjects.reserve(kObjects);
    getSimulationIslandManager()->getUnionFind().allocate(kObjects);
  }

  void computeOverlappingPairs() override {
    // This has to come first: Bullet finds pairs among broadphase proxies, and a parked object has
    // none.
    owner_.PlaceLoose();
    btDiscreteDynamicsWorld::computeOverlappingPairs();
  }

 private:
  PhysicsWorld& owner_;
};

PhysicsWorld::PhysicsWorld()
    : config_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      filter_(std::make_unique<PairFilter>()),
      broadphase_(std::make_unique<FewMoversBroadphase>(kCarriedGroup)),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<SteppedWorld>(*this, dispatcher_.get(), broadphase_.get(), solver_.get(),
                                            config_.get())) {
  Check(!current, "a second PhysicsWorld while one lives: one runtime at a time");
  current = this;
  // Kinematic bodies and carried colliders meet statics on purpose; Bullet would print a warning.
  dispatcher_->setDispatcherFlags(dispatcher_->getDispatcherFlags() |
                                  btCollisionDispatcher::CD_STATIC_STATIC_REPORTED);
  broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
  dispatcher_->setNearCallback(&PhysicsWorld::NearPhase);
  overlaps_.reserve(512);
  // Statics and triggers sleep; those that move get their bounds updated when synced.
  world_->setForceUpdateAllAabbs(false);
  world_->setGravity(ToBullet(gravity_));
  ReserveManifolds();
  proxies_.reserve(1024);
  // Record 0 belongs to nobody, so that id 0 can mean "none" in proxy_, body, prev and next.
  proxies_.emplace_back();
  free_.reserve(256);
  dying_.reserve(64);
  toFree_.reserve(64);
  bodies_.reserve(64);
  carried_.reserve(64);
  moved_.reserve(1024);
  loose_.reserve(1024);
  reaches_.reserve(128);
}

PhysicsWorld::~PhysicsWorld() {
  current = nullptr;
}

void PhysicsWorld::ReserveManifolds() {
  // Bullet grows its list of contact manifolds as pairs come, and a pair gets one as soon as the
  // bounds meet: growing the list once to a running game's size keeps the steps from allocating.
  constexpr int kManifolds = 128;
  btSphereShape shape(1.0f);
  btCollisionObject standIn;
  standIn.setCollisionShape(&shape);
  btPersistentManifold* manifolds[kManifolds];
  for (btPersistentManifold*& m : manifolds)
    m = dispatcher_->getNewManifold(&standIn, &standIn);
  // Released only after all of them were held at once, since that is what grows the list;
  // releasing keeps its capacity.
  for (btPersistentManifold* m : manifolds)
    dispatcher_->releaseManifold(m);
}

PhysicsWorld& PhysicsWorld::Current() {
  Check(current, "PhysicsWorld::Current() with no runtime running");
  return *current;
}

bool PhysicsWorld::exists() {
  return current != nullptr;
}

void PhysicsWorld::SetGravity(Vec3 gravity) {
  if (!Finite(gravity)) {
    Log::Write("Physics: gravity is not finite; kept as it was");
    return;
  }
  // Kept here as well as in Bullet, because ApplyGravity gives it to a body again whenever AddBody
  // runs.
  gravity_ = gravity;
  // Bodies that do not use gravity carry BT_DISABLE_WORLD_GRAVITY, so Bullet leaves them alone.
  world_->setGravity(ToBullet(gravity));
}

// Records.

std::uint32_t PhysicsWorld::ProxyOf(const Component* component) {
  // The result is 0 both for a component that is neither collider nor body and for one that has no
  // record yet; Link skips the two alike.
  if (auto* c = dynamic_cast<const Collider*>(component)) return c->proxy_;
  if (auto* r = dynamic_cast<const Rigidbody*>(component)) return r->proxy_;
  return 0;
}

// Takes a freed id before growing the list. Growing can move the records, so no Proxy reference
// may be held across this call.
std::uint32_t PhysicsWorld::NewProxy() {
  if (free_.empty()) {
    proxies_.emplace_back();
    return static_cast<std::uint32_t>(proxies_.size() - 1);
  }
  const std::uint32_t id = free_.back();
  free_.pop_back();
  return id;
}

// Clears the pointers into the dying component but keeps owner, tag and name, because the next
// step may still report an exit for this id. Unlink needs the transform, so the record must have
// left the world before.
void PhysicsWorld::Retire(std::uint32_t id) {
  Proxy& p = proxies_[id];
  p.collider = nullptr;
  p.rigidbody = nullptr;
  p.transform = nullptr;
  dying_.push_back(id);
}

// An id retired before step N moves from dying_ to toFree_ at the end of step N and is freed at
// the start of step N + 1. Freed any sooner, it could go to a new collider while the exit events
// of step N still name it.
void PhysicsWorld::FreeRetired() {
  for (std::uint32_t id : toFree_) {
    Proxy& p = proxies_[id];
    p.owner = {};
    p.bodyOwner = {};
    p.tag.clear();  // keeps the capacity for the next owner
    p.name.clear();
    p.body = p.prev = p.next = 0;
    p.loose = -1;
    p.state = State::Out;
    p.trigger = p.moved = p.warned = false;
    free_.push_back(id);
  }
  toFree_.clear();
}

// Deliver falls back to these copies when the object is gone by the time an exit is delivered. If
// the owner no longer resolves, the earlier copies stay.
void PhysicsWorld::Snapshot(Proxy& p) {
  if (GameObject* go = p.owner.get()) {
    p.tag = go->tag;
    p.name = go->name;
  }
}

// Proxies on one transform share its observer slot: the first one's id is the cookie and the
// others follow it in a list.
void PhysicsWorld::Link(std::uint32_t id) {
  Proxy& p = proxies_[id];
  for (const auto& component : p.transform->gameObject().components()) {
    const std::uint32_t other = ProxyOf(component.get());
    // Colliders in state InBody are never linked, so only a record that is InWorld can be a
    // neighbour in the list.
    if (other == 0 || other == id || proxies_[other].state != State::InWorld) continue;
    Proxy& o = proxies_[other];
    // Goes in right behind the record found: with 4 -> 9 in the list and 4 found, id 6 makes it 4
    // -> 6 -> 9. The head stays the same, so the observer's cookie need not change.
    p.prev = other;
    p.next = o.next;
    if (p.next != 0) proxies_[p.next].prev = id;
    o.next = id;
    return;
  }
  p.prev = p.next = 0;
  p.transform->SetObserver(this, id);
}

void PhysicsWorld::Unlink(std::uint32_t id) {
  Proxy& p = proxies_[id];
  if (p.prev != 0) {
    proxies_[p.prev].next = p.next;
  } else {
    // The head is leaving: the next record's id becomes the cookie, or the slot is cleared when
    // there is none.
    p.transform->SetObserver(p.next != 0 ? this : nullptr, p.next);
  }
  if (p.next != 0) proxies_[p.next].prev = p.prev;
  p.prev = p.next = 0;
}

// Only queues the records; SyncMoved passes the poses to Bullet at the next step. The moved flag
// keeps an id from being queued again while it waits. writingBack_ leaves out the body whose
// simulated pose is being written, but the other records on that transform, such as its triggers,
// are still queued.
void PhysicsWorld::OnTransformChanged(Transform&, std::uint32_t cookie) {
  for (std::uint32_t id = cookie; id != 0; id = proxies_[id].next) {
    Proxy& p = proxies_[id];
    if (id == writingBack_ || p.moved) continue;
    p.moved = true;
    moved_.push_back(id);
  }
}

// Places `offset` in the transform's rotation and adds it to its position. On a pose that is not
// finite it returns false and leaves `pose` untouched, so a caller that ignores the result keeps
// what it passed in. The message is logged once per record, until FreeRetired resets `warned`.
bool PhysicsWorld::PoseOf(Proxy& p, Vec3 offset, btTransform& pose) {
  const Quat rotation = p.transform->rotation();
  Vec3 position = p.transform->position();
  if (offset != Vec3(0.0f)) position += rotation * offset;  // most colliders are centred
  if (!Finite(position) || !std::isfinite(rotation.w)) {
    if (!p.warned)
      Log::Write("Physics: \"" + p.transform->gameObject().name + "\" has a pose that is not finite");
    p.warned = true;
    return false;
  }
  pose = btTransform(ToBullet(rotation), ToBullet(position));
  return true;
}

// Colliders.

Rigidbody* PhysicsWorld::FindBody(Transform& transform) {
  // The search starts at the transform itself, so a body on the same object wins over one further
  // up. Bodies out of the world are passed over, which is why a body that joins or leaves must
  // call RejoinBelow.
  for (Transform* t = &transform; t; t = t->parent()) {
    Rigidbody* body = t->gameObject().GetComponent<Rigidbody>();
    if (body && body->proxy_ != 0 && proxies_[body->proxy_].state == State::InWorld) return body;
  }
  return nullptr;
}

// Destroys the old shape, so nothing in the world may still use it: Join calls this while the
// collider is out, AddBody after emptying the compound. The user index lets SideCollider get from
// a compound's child to its collider.
void PhysicsWorld::BuildShape(Collider& c, Vec3 scale) {
  c.shape_ = c.MakeShape(scale);
  c.shape_->setUserIndex(static_cast<int>(c.proxy_));
  c.shapeScale_ = scale;
  c.shapeStale_ = false;
}

void PhysicsWorld::Join(Collider& c) {
  // NewProxy may grow proxies_, so the reference `p` is taken only further down.
  if (c.proxy_ == 0) c.proxy_ = NewProxy();
  const std::uint32_t id = c.proxy_;
  if (proxies_[id].state != State::Out) return;
  GameObject& go = c.gameObject();
  Transform& t = go.transform();
  // A mirrored object of scale (-2, 1, 1) gets the same shape as one of (2, 1, 1).
  const Vec3 scale = glm::abs(t.lossyScale());
  if (!c.shape_ || c.shapeStale_ || scale != c.shapeScale_) BuildShape(c, scale);
  Rigidbody* body = FindBody(t);
  Proxy& p = proxies_[id];
  p.collider = &c;
  p.transform = &t;
  p.trigger = c.trigger_;
  p.owner = go;
  p.body = body ? body->proxy_ : 0;
  // The second receiver in Deliver. It stays empty when the body sits on the collider's own
  // object, which would otherwise be notified twice.
  p.bodyOwner =
      body && &body->gameObject() != &go ? Handle<GameObject>(body->gameObject()) : Handle<GameObject>();
  // A solid collider beside its body becomes a child of the compound and has no Bullet object in
  // the world. A trigger beside the body, or a collider on an object below, becomes an object of
  // its own.
  if (body && &body->gameObject() == &go && !c.trigger_) {
    p.state = State::InBody;
    Rebuild(*body);
  } else {
    AddAlone(id);
  }
}

void PhysicsWorld::AddAlone(std::uint32_t id) {
  Proxy& p = proxies_[id];
  Collider& c = *p.collider;
  // The object is kept when the collider leaves and joins again, so flags, shape and indices are
  // set anew each time.
  if (!c.object_) c.object_ = std::make_unique<btCollisionObject>();
  btCollisionObject& o = *c.object_;
  const bool carried = p.body != 0;
  int flags = carried ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  // NearPhase recognises triggers by this flag, and Bullet then does not push the two sides apart.
  if (p.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  o.setCollisionFlags(flags);
  o.setCollisionShape(c.shape_.get());
  o.setUserIndex(static_cast<int>(id));
  o.setUserIndex2(carried ? static_cast<int>(p.body) : -1);
  p.object = &o;
  p.state = State::InWorld;
  Link(id);
  if (!carried) {
    AddLoose(id);
    return;
  }
  // Identity remains when the transform's pose is not finite.
  btTransform pose = btTransform::getIdentity();
  PoseOf(p, c.center_ * c.shapeScale_, pose);
  o.setWorldTransform(pose);
  o.setInterpolationWorldTransform(pose);
  world_->addCollisionObject(&o, kCarriedGroup, kAllGroups);
  // They move with their body and must meet sleeping statics, so they stay awake.
  o.forceActivationState(DISABLE_DEACTIVATION);
  carried_.push_back(id);
}

// Loose objects.

void PhysicsWorld::AddLoose(std::uint32_t id) {
  Proxy& p = proxies_[id];
  const Collider& c = *p.collider;
  btVector3 centre;
  btScalar radius;
  c.shape_->getBoundingSphere(centre, radius);
  Loose loose;
  loose.id = id;
  // Measured from the object's position, not the shape's centre, so the bounds hold at any
  // rotation and Bound needs only the position. A bounding radius of 1 with the collider's centre
  // 2 away gives 3.01 plus Bullet's contact threshold.
  loose.reach = radius + centre.length() + glm::length(c.center_ * c.shapeScale_) +
                gContactBreakingThreshold + kReachSlack;
  Bound(loose);
  p.loose = static_cast<int>(loose_.size());
  loose_.push_back(loose);  // parked: the next step places it
}

void PhysicsWorld::DropLoose(std::uint32_t id) {
  Proxy& p = proxies_[id];
  const auto index = static_cast<std::size_t>(p.loose);
  // A parked object is not in Bullet's world, so there is nothing to remove.
  if (!loose_[index].parked) world_->removeCollisionObject(p.object);
  // The last entry fills the gap: dropping A from A, B, C leaves C, B, and C's record now says 0.
  // When the dropped entry is the last, its own index is rewritten first, so the -1 must come at
  // the end.
  loose_[index] = loose_.back();
  proxies_[loose_[index].id].loose = p.loose;
  loose_.pop_back();
  p.loose = -1;
}

void PhysicsWorld::Bound(Loose& loose) {
  const Vec3 position = proxies_[loose.id].transform->position();
  // Not finite: it stays where it was (the pose's own check reports it).
  if (!Finite(position)) return;
  loose.min = position - Vec3(loose.reach);
  loose.max = position + Vec3(loose.reach);
}

void PhysicsWorld::PlaceLoose() {
  reaches_.clear();
  for (std::uint32_t id : carried_) {
    const btBroadphaseProxy* bounds = proxies_[id].object->getBroadphaseHandle();
    reaches_.push_back(FromBullet(bounds->m_aabbMin));
    reaches_.push_back(FromBullet(bounds->m_aabbMax));
  }
  for (Loose& loose : loose_) {
    bool near = false;
    // reaches_ holds the minimum and maximum of each carried object in turn, hence the step of 2.
    // With nothing carried the loop does not run, and each loose object ends up parked.
    for (std::size_t i = 0; i < reaches_.size() && !near; i += 2) {
      near = glm::all(glm::lessThanEqual(loose.min, reaches_[i + 1])) &&
             glm::all(glm::lessThanEqual(reaches_[i], loose.max));
    }
    // Equal flags mean a change is due: near but still parked, or far but still in the world.
    // Otherwise the object is already where it belongs.
    if (near == loose.parked) near ? Unpark(loose) : Park(loose);
  }
}

void PhysicsWorld::Unpark(Loose& loose) {
  Proxy& p = proxies_[loose.id];
  const Collider& c = *p.collider;
  btTransform pose;
  // The object stays parked, and PlaceLoose tries again in the next step.
  if (!PoseOf(p, c.center_ * c.shapeScale_, pose)) return;
  btCollisionObject& o = *p.object;
  o.setWorldTransform(pose);
  o.setInterpolationWorldTransform(pose);
  world_->addCollisionObject(&o, p.trigger ? kTriggerGroup : kStaticGroup, kCarriedGroup);
  // Asleep, it is left out when Bullet updates the bounds of active objects, so a later move needs
  // the explicit update in SyncMoved.
  o.forceActivationState(ISLAND_SLEEPING);
  world_->updateSingleAabb(&o);  // with the contact margin, as Bullet's own update gives
  loose.parked = false;
}

void PhysicsWorld::Park(Loose& loose) {
  // Its pairs go with it; none could have touched.
  world_->removeCollisionObject(proxies_[loose.id].object);
  loose.parked = true;
}

void PhysicsWorld::Leave(Collider& c) {
  if (c.proxy_ == 0) return;
  const std::uint32_t id = c.proxy_;
  Proxy& p = proxies_[id];
  if (p.state == State::Out) return;
  Snapshot(p);
  // The id may still be queued in moved_; without the flag SyncMoved passes over it.
  p.moved = false;
  if (p.state == State::InWorld) {
    if (p.body != 0) {
      world_->removeCollisionObject(p.object);
      EraseId(carried_, id);
    } else {
      DropLoose(id);
    }
    Unlink(id);
    p.object = nullptr;
    p.state = State::Out;
    return;
  }
  // Out before the rebuild, because AddBody gathers the colliders that are InBody. If the body
  // itself has left the world, Rebuild does nothing.
  p.state = State::Out;
  if (Rigidbody* body = proxies_[p.body].rigidbody) Rebuild(*body);
}

// Takes the collider out and in again, so that its body, trigger flag, scale and offset are looked
// up afresh. The id stays the same. A collider that is out stays out.
void PhysicsWorld::Rejoin(Collider& c) {
  if (c.proxy_ == 0 || proxies_[c.proxy_].state == State::Out) return;
  Leave(c);
  Join(c);
}

// Requires a record: with proxy_ at 0, Retire would queue the reserved record 0 for reuse. Leave
// goes first because it needs the transform and the owner's names, and Retire clears the
// transform.
void PhysicsWorld::Forget(Collider& c) {
  Leave(c);
  Retire(c.proxy_);
  c.proxy_ = 0;
}

// Bodies.

void PhysicsWorld::Join(Rigidbody& rb) {
  if (rb.proxy_ == 0) rb.proxy_ = NewProxy();
  const std::uint32_t id = rb.proxy_;
  Proxy& p = proxies_[id];
  if (p.state != State::Out) return;
  GameObject& go = rb.gameObject();
  p.rigidbody = &rb;
  p.transform = &go.transform();
  p.owner = go;
  p.bodyOwner = {};
  // A body counts as carried by itself, which gives it and its colliders the same id in user index
  // 2.
  p.body = id;
  p.trigger = false;
  p.object = rb.body_.get();
  p.state = State::InWorld;
  rb.body_->setUserIndex(static_cast<int>(id));
  rb.body_->setUserIndex2(static_cast<int>(id));
  bodies_.push_back(id);
  // Being in this list, the body's bounds bring loose objects into the world in PlaceLoose.
  carried_.push_back(id);
  Link(id);
  AddBody(rb);
  // Comes last, since FindBody accepts only a body that is InWorld. Colliders here and below then
  // leave their old place and attach to this body; each solid one on the same object rebuilds the
  // compound.
  RejoinBelow(go);
}

// Builds shape, mass and pose, then adds the body to Bullet's world. The body must be out of that
// world when this is called: Join calls it for a new entry, Rebuild after removing the body.
void PhysicsWorld::AddBody(Rigidbody& rb) {
  btRigidBody& body = *rb.body_;
  btCompoundShape& compound = *rb.compound_;
  while (compound.getNumChildShapes() > 0)
    compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
  // addChildShape only widens the local bounds, so those of the removed children would linger
  // without this. The compound's inertia is worked out from the same bounds.
  compound.recalculateLocalAabb();
  Proxy& p = proxies_[rb.proxy_];
  const Vec3 scale = glm::abs(p.transform->lossyScale());
  for (const auto& component : rb.gameObject().components()) {
    auto* c = dynamic_cast<Collider*>(component.get());
    if (!c || c->proxy_ == 0 || proxies_[c->proxy_].state != State::InBody) continue;
    if (c->shapeStale_ || c->shapeScale_ != scale) BuildShape(*c, scale);
    // Only the offset is needed: these colliders sit on the body's own object and so share its
    // rotation.
    compound.addChildShape(btTransform(btQuaternion::getIdentity(), ToBullet(c->center_ * scale)),
                           c->shape_.get());
  }
  rb.shapeScale_ = scale;
  // A body of one centred collider collides through that collider's own shape: Bullet's compound
  // algorithm allocates on every step in which the compound touches something. The compound still
  // gives the inertia and names the colliders of contacts, so the body moves the same either way.
  const bool single = compound.getNumChildShapes() == 1 && compound.getChildTransform(0).getOrigin().isZero();
  body.setCollisionShape(single ? compound.getChildShape(0) : &compound);
  if (rb.kinematic_) {
    body.setMassProps(0, btVector3(0, 0, 0));
    // setMassProps marks a body of mass 0 as static, so the flags are put right after that call,
    // not before it.
    body.setCollisionFlags((body.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                           btCollisionObject::CF_KINEMATIC_OBJECT);
  } else {
    btVector3 inertia(0, 0, 0);
    compound.calculateLocalInertia(rb.mass_, inertia);
    body.setMassProps(rb.mass_, inertia);
    body.setCollisionFlags(body.getCollisionFlags() &
                           ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT));
  }
  body.updateInertiaTensor();
  // Starts from the body's last pose, which remains when PoseOf refuses the transform.
  btTransform pose = body.getWorldTransform();
  PoseOf(p, Vec3(0.0f), pose);
  body.setWorldTransform(pose);
  // With both poses equal, Bullet does not read the placement as a move and give a kinematic body
  // a velocity for it.
  body.setInterpolationWorldTransform(pose);
  world_->addRigidBody(&body, kCarriedGroup, kAllGroups);
  // Asleep a body ignores velocity changes; the game sets them at any time.
  body.forceActivationState(DISABLE_DEACTIVATION);
  // Adding a body can hand it the world's gravity, so the body's own setting is applied
  // afterwards.
  ApplyGravity(rb);
}

// Changes shape, mass and flags while the body is out of Bullet's world. The record, its id and
// its links stay as they are. A body that has not joined is skipped, as Join will build it.
void PhysicsWorld::Rebuild(Rigidbody& rb) {
  if (rb.proxy_ == 0 || proxies_[rb.proxy_].state != State::InWorld) return;
  world_->removeRigidBody(rb.body_.get());
  AddBody(rb);
}

void PhysicsWorld::Leave(Rigidbody& rb) {
  if (rb.proxy_ == 0) return;
  const std::uint32_t id = rb.proxy_;
  Proxy& p = proxies_[id];
  if (p.state != State::InWorld) return;
  Snapshot(p);
  p.moved = false;
  world_->removeRigidBody(rb.body_.get());
  Unlink(id);
  p.object = nullptr;
  p.state = State::Out;
  EraseId(bodies_, id);
  EraseId(carried_, id);
  // The child shapes belong to their colliders, which may be destroyed while this body is out, so
  // the compound lets go of them.
  btCompoundShape& compound = *rb.compound_;
  while (compound.getNumChildShapes() > 0)
    compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
  compound.recalculateLocalAabb();
  rb.body_->setCollisionShape(&compound);  // never left pointing at a collider's shape
  // The body is Out by now, so FindBody passes over it, and its colliders attach to a body further
  // up or stand on their own.
  RejoinBelow(rb.gameObject());
}

// The same order and precondition as for a collider. Leave has already moved the colliders off
// this id when it is retired.
void PhysicsWorld::Forget(Rigidbody& rb) {
  Leave(rb);
  Retire(rb.proxy_);
  rb.proxy_ = 0;
}

// The list may hold colliders that are not in the world; Rejoin leaves those alone.
void PhysicsWorld::RejoinBelow(GameObject& object) {
  for (Collider* c : object.GetComponentsInChildren<Collider>(true))
    Rejoin(*c);
}

void PhysicsWorld::ApplyGravity(Rigidbody& rb) {
  btRigidBody& body = *rb.body_;
  if (rb.useGravity_) {
    body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(ToBullet(gravity_));
  } else {
    // The flag keeps the world's gravity from being handed to the body again, and the zero takes
    // away what it was given before.
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(btVector3(0, 0, 0));
  }
}

// The step.

void PhysicsWorld::Step(float seconds) {
  FreeRetired();
  SyncMoved();
  // NearPhase fills this list during stepSimulation. It holds plain pointers to Bullet objects,
  // which may be gone by the next step.
  overlaps_.clear();
  // With 0 as the maximum of sub-steps, Bullet makes one step of exactly `seconds` instead of
  // dividing it into fixed ones.
  world_->stepSimulation(seconds, 0);
  WriteBack();
  CollectPairs();
  // toFree_ was emptied at the start of the step, so the swap leaves dying_ empty for the next
  // retirements.
  toFree_.swap(dying_);
}

void PhysicsWorld::SyncMoved() {
  if (moved_.empty()) return;
  for (std::size_t i = 0; i < moved_.size(); ++i) {
    const std::uint32_t id = moved_[i];
    Proxy& p = proxies_[id];
    // An id that left the world since it was queued has lost its flag. One that left, came back
    // and moved again is queued twice, and the first visit clears the flag for the second.
    if (!p.moved) continue;
    p.moved = false;
    if (p.state != State::InWorld) continue;
    const Vec3 scale = glm::abs(p.transform->lossyScale());
    if (Rigidbody* rb = p.rigidbody) {
      if (scale != rb->shapeScale_) {
        // The children's shapes and offsets depend on the scale; AddBody builds them again and
        // also sets the pose.
        Rebuild(*rb);
        continue;
      }
      btTransform pose;
      if (!PoseOf(p, Vec3(0.0f), pose)) continue;
      rb->body_->setWorldTransform(pose);
      // A kinematic body keeps its previous pose so that Bullet gives it the velocity of the move.
      if (!rb->kinematic_) rb->body_->setInterpolationWorldTransform(pose);
    } else {
      Collider& c = *p.collider;
      if (scale != c.shapeScale_) {
        // Join builds the shape for the new scale and places the collider, so the rest is skipped.
        Rejoin(c);
        continue;
      }
      // The bounds follow the move even while the object is parked, because PlaceLoose decides by
      // them.
      if (p.loose >= 0) Bound(loose_[static_cast<std::size_t>(p.loose)]);
      if (p.loose >= 0 && loose_[static_cast<std::size_t>(p.loose)].parked) continue;  // posed when near
      btTransform pose;
      if (!PoseOf(p, c.center_ * scale, pose)) continue;
      p.object->setWorldTransform(pose);
      // Bullet updates the bounds of awake objects itself; a sleeping one would stay where it was.
      if (!p.object->isActive()) world_->updateSingleAabb(p.object);
    }
  }
  moved_.clear();
}

void PhysicsWorld::WriteBack() {
  for (std::uint32_t id : bodies_) {
    const Proxy& p = proxies_[id];
    const Rigidbody& rb = *p.rigidbody;
    // The game drives a kinematic body, so its transform is already the source of the pose.
    if (rb.kinematic_) continue;
    const btTransform& pose = rb.body_->getWorldTransform();
    // Makes OnTransformChanged ignore this body's record. Otherwise each simulated body would look
    // as if the game had moved it and be posed again in the next step.
    writingBack_ = id;
    if (rb.freezeRotation_) {
      p.transform->SetPosition(FromBullet(pose.getOrigin()));
    } else {
      p.transform->SetPositionAndRotation(FromBullet(pose.getOrigin()), FromBullet(pose.getRotation()));
    }
    writingBack_ = 0;
    // Reading the pose re-arms the observer, so the game's next move of this body is seen.
    (void)p.transform->localToWorldMatrix();
  }
}

Handle<Collider> PhysicsWorld::SideCollider(std::uint32_t id, int childIndex) const {
  const Proxy& p = proxies_[id];
  // A record with a collider stands for that collider alone, so the child index does not matter.
  if (p.collider) return p.collider;
  if (!p.rigidbody) return {};
  const btCompoundShape& compound = *p.rigidbody->compound_;
  // An index out of range counts as child 0, the only one when the body collides through that
  // child's own shape. Trigger overlaps pass 0 too, so they name the body's first collider.
  if (childIndex < 0 || childIndex >= compound.getNumChildShapes()) childIndex = 0;
  if (compound.getNumChildShapes() == 0) return {};
  return proxies_[static_cast<std::uint32_t>(compound.getChildShape(childIndex)->getUserIndex())].collider;
}

// Bullet calls this for each pair whose bounds overlap. A pair with a trigger is settled by
// TriggerOverlap and gets no manifold. Where the answer is Unknown, and for pairs without a
// trigger, Bullet's own narrow phase makes the manifolds that CollectPairs reads.
void PhysicsWorld::NearPhase(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                             const btDispatcherInfo& info) {
  const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  if ((a->getCollisionFlags() | b->getCollisionFlags()) & btCollisionObject::CF_NO_CONTACT_RESPONSE) {
    const Overlap overlap = TriggerOverlap(*a, *b);
    if (overlap != Overlap::Unknown) {
      // The default callback would ask needsCollision itself; this path skips that callback, so it
      // has to ask here.
      if (overlap == Overlap::Overlapping && dispatcher.needsCollision(a, b))
        current->overlaps_.emplace_back(a, b);
      return;
    }
  }
  btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

void PhysicsWorld::CollectPairs() {
  tracker_.Begin();
  for (auto [objectA, objectB] : overlaps_) {
    std::uint32_t a = static_cast<std::uint32_t>(objectA->getUserIndex());
    std::uint32_t b = static_cast<std::uint32_t>(objectB->getUserIndex());
    // The tracker's key wants the lower id first. The objects are swapped too, because point and
    // normal are worked out from them below.
    if (a > b) {
      std::swap(a, b);
      std::swap(objectA, objectB);
    }
    ContactTracker::Pair pair;
    pair.lowCollider = SideCollider(a, 0);
    pair.highCollider = SideCollider(b, 0);
    const btVector3 from = objectB->getWorldTransform().getOrigin();
    const btVector3 to = objectA->getWorldTransform().getOrigin();
    pair.point = FromBullet((from + to) * 0.5f);
    // Overlaps have no contact normal; the direction between the centres stands in for it.
    const btVector3 between = to - from;
    // Two objects at the same position have no direction between them; the normal is then zero
    // instead of a division by zero.
    pair.normal = between.length2() > 0 ? FromBullet(between.normalized()) : Vec3(0.0f);
    pair.key = ContactTracker::Key(a, b, true);
    tracker_.Add(pair);
  }

  const int manifolds = dispatcher_->getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
    // Resting contacts sit at a small positive distance: any point counts.
    if (m->getNumContacts() <= 0) continue;
    std::uint32_t a = static_cast<std::uint32_t>(m->getBody0()->getUserIndex());
    std::uint32_t b = static_cast<std::uint32_t>(m->getBody1()->getUserIndex());
    // The first point stands for the whole manifold: its indices pick the colliders, and its
    // position and normal go into the event.
    const btManifoldPoint& point = m->getContactPoint(0);
    ContactTracker::Pair pair;
    pair.lowCollider = SideCollider(a, point.m_index0);
    pair.highCollider = SideCollider(b, point.m_index1);
    pair.point = FromBullet((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
    pair.normal = FromBullet(point.m_normalWorldOnB);  // from body 1 towards body 0
    // With body 0 as id 9 and body 1 as id 4, the normal points from 4 to 9. After the swap 4 is
    // the low side, and the normal has to point from high to low, so it is turned round.
    if (a > b) {
      std::swap(a, b);
      std::swap(pair.lowCollider, pair.highCollider);
      pair.normal = -pair.normal;
    }
    // A trigger that TriggerOverlap could not settle arrives here and still counts as one. The
    // flag is part of the key, so the same two ids as a contact and as a trigger overlap are
    // different pairs.
    pair.key = ContactTracker::Key(a, b, proxies_[a].trigger || proxies_[b].trigger);
    tracker_.Add(pair);
  }
  tracker_.End();
}

// Delivery.

void PhysicsWorld::DispatchContacts() {
  // Callbacks may add colliders (growing proxies_) but never touch the events.
  const std::vector<ContactTracker::Event>& events = tracker_.events();
  for (std::size_t i = 0; i < events.size(); ++i) {
    const ContactTracker::Event& e = events[i];
    // The normal points from the high side to the low one. For the low side that is already "from
    // the other towards this one"; for the high side it is negated.
    Deliver(e.pair.low(), e.pair.high(), e.pair.highCollider, e.pair.normal, e);
    Deliver(e.pair.high(), e.pair.low(), e.pair.lowCollider, -e.pair.normal, e);
  }
}

void PhysicsWorld::Deliver(std::uint32_t receiver, std::uint32_t other, const Handle<Collider>& otherCollider,
                           Vec3 normal, const ContactTracker::Event& event) {
  // Copies, not references into the record, because a callback may grow proxies_ and move it. For
  // the same reason `o` below is read only before the first Notify.
  const Handle<GameObject> receivers[2] = {proxies_[receiver].owner, proxies_[receiver].bodyOwner};
  const std::uint32_t bit = ListenerBit(event);
  const auto listens = [bit](const Handle<GameObject>& r) {
    const GameObject* go = r.get();
    return go && (go->heardCallbacks() & bit);
  };
  // With nobody listening, the tag and name need not be copied.
  if (!listens(receivers[0]) && !listens(receivers[1])) return;
  const Proxy& o = proxies_[other];
  contact_.collider = otherCollider;
  contact_.gameObject = o.owner;
  // A living object gives its present tag and name; for one that is gone, the copies Snapshot made
  // are used.
  if (const GameObject* go = o.owner.get()) {
    contact_.tag = go->tag;
    contact_.name = go->name;
  } else {
    contact_.tag = o.tag;
    contact_.name = o.name;
  }
  contact_.point = event.pair.point;
  contact_.normal = normal;
  for (const Handle<GameObject>& r : receivers) {
    // Resolved again for each receiver, since the first one's callbacks may have destroyed the
    // second.
    if (GameObject* go = r.get()) Notify(*go, event);
  }
}

// Gives the Behaviour flag for an event, which both Deliver and Notify test: a trigger pair in
// phase Exit gives kTriggerExit, a solid one kCollisionExit.
std::uint32_t PhysicsWorld::ListenerBit(const ContactTracker::Event& event) {
  const bool trigger = event.pair.trigger();
  using B = Behaviour;
  switch (event.phase) {
    case ContactTracker::Phase::Enter:
      return trigger ? B::kTriggerEnter : B::kCollisionEnter;
    case ContactTracker::Phase::Stay:
      return trigger ? B::kTriggerStay : B::kCollisionStay;
    case ContactTracker::Phase::Exit:
      return trigger ? B::kTriggerExit : B::kCollisionExit;
  }
  return 0;
}

void PhysicsWorld::Notify(GameObject& object, const ContactTracker::Event& event) {
  const bool trigger = event.pair.trigger();
  const std::uint32_t bit = ListenerBit(event);
  // Most objects in a pair have nobody listening for it (a coin inside a volume, every step).
  if (!(object.heardCallbacks() & bit)) return;

  const auto& components = object.components();

  // Index loop: a callback may add components.
  for (std::size_t k = 0; k < components.size(); ++k) {
    auto* b = dynamic_cast<Behaviour*>(components[k].get());
    // The object's mask let the event through; each behaviour's own mask decides whether that
    // behaviour is called.
    if (!b || !(b->callbacks() & bit)) continue;
    // Inactive objects hear nothing; a callback may have just deactivated this one.
    if (!object.activeInHierarchy()) return;
    switch (event.phase) {
      case ContactTracker::Phase::Enter:
        trigger ? b->OnTriggerEnter(contact_) : b->OnCollisionEnter(contact_);
        break;
      case ContactTracker::Phase::Stay:
        trigger ? b->OnTriggerStay(contact_) : b->OnCollisionStay(contact_);
        break;
      case ContactTracker::Phase::Exit:
        trigger ? b->OnTriggerExit(contact_) : b->OnCollisionExit(contact_);
        break;
    }
  }
}

}  // namespace engine
