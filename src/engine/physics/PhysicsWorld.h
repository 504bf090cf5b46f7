#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/TransformObserver.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ContactTracker.h"

class btCollisionDispatcher;
class btCollisionObject;
class btConstraintSolver;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btTransform;
struct btBroadphasePair;
struct btDispatcherInfo;

struct btOverlapFilterCallback;

namespace engine {

class Collider;
class Component;
class FewMoversBroadphase;
class GameObject;
class Rigidbody;
class Transform;

/// The runtime's Bullet world, owned by the Runtime; reachable through Current() while it lives.
///
/// Per physics step the runtime calls Step (no gameplay code runs inside it) and then
/// DispatchContacts. Changes the game asks for between steps (enabling, moving, resizing, adding or
/// removing colliders and bodies) are applied at once to Bullet's state, which is safe because
/// Bullet never runs then; the next step sees them. Statics and triggers standing on their own that
/// are far from everything bodies carry are kept out of Bullet's world (nothing else could touch
/// them) and enter it in the step that brings them near; a query of Bullet's world would have to
/// place them first.
///
/// Contacts: a pair of sides touches when Bullet holds a contact point between them after a step. A
/// side is a body with the colliders on its object, or a collider standing on its own. Pairs are
/// counted only when one side belongs to a Rigidbody (its own colliders, or colliders below it in the
/// hierarchy), and never between two parts of one body.
class PhysicsWorld final : private TransformObserver {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  static PhysicsWorld& Current();
  static bool exists();

  /// One step of `seconds`: syncs the objects whose transforms moved, steps Bullet once, writes the
  /// bodies' poses to their transforms and collects the touching pairs.
  void Step(float seconds);
  /// Delivers the last step's enters, stays and exits, in pair order, to the behaviours of both sides
  /// (also disabled ones; not those of inactive objects). A side is heard by its collider's object and
  /// by its body's object when that is another one. Disabling a collider, deactivating or destroying
  /// an object ends its pairs with an exit after the next step.
  void DispatchContacts();

  /// m/s²; see Physics::gravity.
  Vec3 gravity() const { return gravity_; }
  void SetGravity(Vec3 gravity);

  /// Pairs touching after the last step.
  int touchingPairCount() const { return tracker_.touchingCount(); }

 private:
  friend class Collider;
  friend class Rigidbody;

  enum class State : std::uint8_t { Out, InWorld, InBody };
  /// A collider's or a body's record, kept under one id for the component's whole life so that a
  /// pair survives the component leaving and re-entering Bullet's world. Ids of dead components are
  /// reused only after their exits were delivered.
  struct Proxy {
    // What every step reads of each moved object comes first, in one cache line.
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    btCollisionObject* object = nullptr;  // while InWorld
    Transform* transform = nullptr;
    std::uint32_t body = 0;  // the carrying body's proxy (a body: itself)
    std::uint32_t prev = 0;  // other proxies in Bullet's world on the same transform
    std::uint32_t next = 0;
    int loose = -1;  // index in loose_
    State state = State::Out;
    bool trigger = false;
    bool moved = false;
    bool warned = false;           // about a pose that is not finite
    Handle<GameObject> owner;      // the object this side is reported as and delivered to
    Handle<GameObject> bodyOwner;  // the carrying body's object, when it is another one
    std::string tag;               // owner's, as it left the world (for exits after it is gone)
    std::string name;
  };

  /// A static or trigger standing on its own. Those pair only with what bodies carry, so one far from
  /// all of that is kept out of Bullet's world ("parked"), where none of Bullet's work per object and
  /// per step reaches it; these bounds, around it in every rotation, are what decides.
  struct Loose {
    Vec3 min{0.0f};
    Vec3 max{0.0f};
    float reach = 0;  // from the transform's position to any point of its bounds in Bullet's world
    std::uint32_t id = 0;
    bool parked = true;  // kept out of Bullet's world
  };
  class SteppedWorld;

  // Called by the components.
  void Join(Collider& collider);
  void Leave(Collider& collider);
  void Rejoin(Collider& collider);
  void Forget(Collider& collider);
  void Join(Rigidbody& body);
  void Leave(Rigidbody& body);
  void Rebuild(Rigidbody& body);
  void Forget(Rigidbody& body);
  void ApplyGravity(Rigidbody& body);

  void OnTransformChanged(Transform& transform, std::uint32_t cookie) override;

  void ReserveManifolds();
  static std::uint32_t ProxyOf(const Component* component);
  std::uint32_t NewProxy();
  void Retire(std::uint32_t id);
  void FreeRetired();
  void Snapshot(Proxy& proxy);
  void Link(std::uint32_t id);
  void Unlink(std::uint32_t id);
  Rigidbody* FindBody(Transform& transform);
  void BuildShape(Collider& collider, Vec3 scale);
  void AddAlone(std::uint32_t id);
  void AddBody(Rigidbody& body);
  void RejoinBelow(GameObject& object);
  bool PoseOf(Proxy& proxy, Vec3 offset, btTransform& pose);

  void AddLoose(std::uint32_t id);
  void DropLoose(std::uint32_t id);
  void Bound(Loose& loose);
  void PlaceLoose();
  void Unpark(Loose& loose);
  void Park(Loose& loose);
  void SyncMoved();
  void WriteBack();
  void CollectPairs();
  /// Bullet's near-phase for one pair: trigger pairs of boxes and spheres are settled here, the rest
  /// go to Bullet's contact algorithms.
  static void NearPhase(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                        const btDispatcherInfo& info);
  Handle<Collider> SideCollider(std::uint32_t id, int childIndex) const;
  void Deliver(std::uint32_t receiver, std::uint32_t other, const Handle<Collider>& otherCollider,
               Vec3 normal, const ContactTracker::Event& event);
  void Notify(GameObject& object, const ContactTracker::Event& event);
  /// The Behaviour::Callback bit of the callback that delivers `event`.
  static std::uint32_t ListenerBit(const ContactTracker::Event& event);

  // Declared in construction order: each part needs the ones above it.
  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btOverlapFilterCallback> filter_;
  std::unique_ptr<FewMoversBroadphase> broadphase_;
  std::unique_ptr<btConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;

  Vec3 gravity_{0.0f, -9.81f, 0.0f};
  std::vector<Proxy> proxies_;         // [0] is unused: id 0 means none
  std::vector<std::uint32_t> free_;    // reusable ids
  std::vector<std::uint32_t> dying_;   // retired since the last collection
  std::vector<std::uint32_t> toFree_;  // retired before it; their exits are out
  std::vector<std::uint32_t> bodies_;  // body proxies in Bullet's world
  // Those and the colliders standing on their own that bodies carry: what pairs with anything.
  std::vector<std::uint32_t> carried_;
  std::vector<std::uint32_t> moved_;  // proxies whose transform changed since the last sync
  std::vector<Loose> loose_;
  std::vector<Vec3> reaches_;      // bounds of what bodies carry, in the step (min, max, ...)
  std::uint32_t writingBack_ = 0;  // the body whose pose is being written (its own move is no news)
  ContactTracker tracker_;
  /// Trigger pairs found overlapping in this step without a contact manifold.
  std::vector<std::pair<const btCollisionObject*, const btCollisionObject*>> overlaps_;

  Collision contact_;  // reused for every delivery, so stays do not allocate
};

}  // namespace engine
