#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class TransformObserver;

/// Which axes a translation or rotation is expressed in.
enum class Space { Self, World };

/// Position, rotation and scale of a game object in the hierarchy. Every game object has exactly one,
/// created with it. World values are cached and recomputed when the object or a parent moves.
class Transform final : public Component {
 public:
  Transform() = default;
  ~Transform() override;

  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 position);
  Quat localRotation() const { return localRotation_; }
  void SetLocalRotation(Quat rotation);
  /// Local rotation as Euler angles in degrees, each in [0, 360).
  Vec3 localEulerAngles() const;
  void SetLocalEulerAngles(Vec3 degrees);
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 scale);

  Vec3 position() const;
  void SetPosition(Vec3 position);
  Quat rotation() const;
  void SetRotation(Quat rotation);
  void SetPositionAndRotation(Vec3 position, Quat rotation);
  /// World rotation as Euler angles in degrees, each in [0, 360).
  Vec3 eulerAngles() const;
  void SetEulerAngles(Vec3 degrees);
  /// World scale, ignoring the skew a rotated parent with non-uniform scale would add.
  Vec3 lossyScale() const;

  /// The object's own axes in world space (unit length).
  Vec3 forward() const;
  Vec3 right() const;
  Vec3 up() const;

  /// Moves by `translation`, along the object's own axes (Self) or the world's.
  void Translate(Vec3 translation, Space relativeTo = Space::Self);
  /// Rotates by Euler angles in degrees, about the object's own axes (Self) or the world's.
  void Rotate(Vec3 eulerDegrees, Space relativeTo = Space::Self);
  /// Turns the forward axis towards a world point.
  void LookAt(Vec3 worldPoint, Vec3 worldUp = kUp);

  const Mat4& localToWorldMatrix() const;
  Mat4 worldToLocalMatrix() const;
  Vec3 TransformPoint(Vec3 localPoint) const;
  Vec3 InverseTransformPoint(Vec3 worldPoint) const;
  /// Rotates a direction from local to world space (scale is ignored).
  Vec3 TransformDirection(Vec3 localDirection) const;
  Vec3 InverseTransformDirection(Vec3 worldDirection) const;

  Transform* parent() const { return parent_; }
  /// Re-parents (null means the scene root). With `worldPositionStays` the world pose is kept,
  /// otherwise the local values are kept.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform& root();
  bool IsChildOf(const Transform& ancestor) const;

  int childCount() const { return static_cast<int>(children_.size()); }
  /// Child by index, or null when the index is out of range.
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  /// Direct child by name (also inactive ones); "a/b" descends one level per name. Null if none.
  Transform* Find(std::string_view path) const;

  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  /// One observer per transform; null removes it. See TransformObserver.
  void SetObserver(TransformObserver* observer, std::uint32_t cookie = 0);

 private:
  friend class Scene;
  void MarkChanged();
  void UpdateWorld() const;
  void DetachFromParent();

  Vec3 localPosition_{0.0f};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1.0f};

  mutable Mat4 world_{1.0f};
  mutable Vec3 worldPosition_{0.0f};
  mutable Quat worldRotation_{1, 0, 0, 0};
  mutable Vec3 worldScale_{1.0f};
  mutable bool dirty_ = true;          // invariant: a dirty transform has only dirty descendants
  mutable bool rotationDirty_ = true;  // worldRotation_ is stale; always so while dirty_
  mutable bool matrixDirty_ = true;    // world_ is stale; always so while dirty_

  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  TransformObserver* observer_ = nullptr;
  std::uint32_t observerCookie_ = 0;
};

}  // namespace engine
