#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class btCollisionObject;
class btCollisionShape;

namespace engine {

/// A shape of its object in the physics world. The non-trigger colliders of an object with a Rigidbody
/// form that body's shape; every other collider stands on its own: static, or carried by the nearest
/// Rigidbody above it in the hierarchy, whose contacts it then counts for. A trigger reports overlaps
/// and never pushes. Dimensions are in the object's local space and scale with it.
///
/// A collider is in the world while it is enabled on an active object (it is a Behaviour so that it
/// follows activation). Its body is looked up when it enters the world.
class Collider : public Behaviour {
 public:
  ~Collider() override;

  bool isTrigger() const { return trigger_; }
  void SetTrigger(bool trigger);
  Vec3 center() const { return center_; }
  void SetCenter(Vec3 center);

 protected:
  Collider();
  /// Subclasses call this after a dimension changed.
  void ShapeChanged();
  /// A length from the game: the absolute value, or `fallback` when not finite (both logged).
  float CheckedLength(float value, float fallback, std::string_view what) const;

 private:
  friend class PhysicsWorld;
  void OnEnable() override;
  void OnDisable() override;
  /// A shape of the collider's dimensions times `scale` (the object's absolute world scale), centred
  /// on the origin; `center` is applied by the world.
  virtual std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const = 0;

  Vec3 center_{0.0f};
  bool trigger_ = false;
  std::unique_ptr<btCollisionShape> shape_;    // built for shapeScale_, rebuilt when stale
  std::unique_ptr<btCollisionObject> object_;  // used while standing on its own
  Vec3 shapeScale_{1.0f};
  bool shapeStale_ = true;
  std::uint32_t proxy_ = 0;  // the world's record; 0 until it first enters the world
};

}  // namespace engine
