/*
 * Stores the local pose and derives the world pose from it on demand. Setters write local values
 * and call MarkChanged, which flags the subtree as stale and tells observers; getters refresh the
 * caches, asking the parent for its values in turn. World-space setters first convert into the
 * parent's space and then use the local setters. Parent pointers and child lists describe the same
 * tree and have to change together, as SetParent and DetachFromParent do.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/TransformObserver.h"

namespace engine {

Transform::~Transform() = default;

void Transform::MarkChanged() {
  if (dirty_) return;  // already dirty: the observer was told and descendants are dirty too
  dirty_ = true;
  rotationDirty_ = true;
  matrixDirty_ = true;
  // The observer is called before the descendants are marked, so during the callback a child may
  // still return its old cached pose.
  if (observer_) observer_->OnTransformChanged(*this, observerCookie_);
  for (Transform* child : children_)
    child->MarkChanged();
}

// Position and scale without the rotation or the matrix: the physics world reads the position of
// every object that moved, and the rest is built only when asked for. The position is the matrix's
// last column, summed in the same order as the matrix product, so both agree to the bit.
void Transform::UpdateWorld() const {
  if (!dirty_) return;
  if (parent_) {
    // Asking for the parent's matrix also runs the parent's UpdateWorld, so its worldScale_ is
    // fresh when read directly below. It also means a clean transform has only clean ancestors,
    // which the early return in MarkChanged relies on.
    const Mat4& p = parent_->localToWorldMatrix();
    worldPosition_ = Vec3(p[0] * localPosition_.x + p[1] * localPosition_.y + p[2] * localPosition_.z + p[3]);
    worldScale_ = parent_->worldScale_ * localScale_;
  } else {
    worldPosition_ = localPosition_;
    worldScale_ = localScale_;
  }
  // Only the position and scale are current now; rotationDirty_ and matrixDirty_ stay set until
  // rotation() or localToWorldMatrix() rebuilds its own cache.
  dirty_ = false;
}

void Transform::SetLocalPosition(Vec3 position) {
  localPosition_ = position;
  MarkChanged();
}

void Transform::SetLocalRotation(Quat rotation) {
  // Repeated Rotate calls multiply rounding errors into the quaternion; normalising here keeps
  // them from building up.
  localRotation_ = glm::normalize(rotation);
  MarkChanged();
}

Vec3 Transform::localEulerAngles() const {
  return ToEulerDegrees(localRotation_);
}
void Transform::SetLocalEulerAngles(Vec3 degrees) {
  SetLocalRotation(EulerDegrees(degrees));
}

void Transform::SetLocalScale(Vec3 scale) {
  localScale_ = scale;
  MarkChanged();
}

Vec3 Transform::position() const {
  UpdateWorld();
  return worldPosition_;
}

void Transform::SetPosition(Vec3 position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

Quat Transform::rotation() const {
  // If dirty_ stayed set while rotationDirty_ was cleared below, the next MarkChanged would return
  // early and this cache would stay stale. The matrix getter needs the same call.
  UpdateWorld();  // reading the rotation counts as reading the pose
  if (rotationDirty_) {
    worldRotation_ = parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
    rotationDirty_ = false;
  }
  return worldRotation_;
}

void Transform::SetRotation(Quat rotation) {
  // World rotation is parent times local, so the local one is the parent's inverse times the world
  // one, in that order.
  SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(Vec3 position, Quat rotation) {
  // Neither call disturbs the other: both convert through the parent, not through this transform's
  // own pose.
  SetRotation(rotation);
  SetPosition(position);
}

Vec3 Transform::eulerAngles() const {
  return ToEulerDegrees(rotation());
}
void Transform::SetEulerAngles(Vec3 degrees) {
  SetRotation(EulerDegrees(degrees));
}

Vec3 Transform::lossyScale() const {
  UpdateWorld();
  return worldScale_;
}

Vec3 Transform::forward() const {
  return rotation() * kForward;
}
Vec3 Transform::right() const {
  return rotation() * kRight;
}
Vec3 Transform::up() const {
  return rotation() * kUp;
}

void Transform::Translate(Vec3 translation, Space relativeTo) {
  // TransformDirection ignores scale, so a Self translation of length 2 moves the object 2 world
  // units even when it is scaled.
  const Vec3 delta = relativeTo == Space::Self ? TransformDirection(translation) : translation;
  SetPosition(position() + delta);
}

void Transform::Rotate(Vec3 eulerDegrees, Space relativeTo) {
  const Quat r = EulerDegrees(eulerDegrees);
  if (relativeTo == Space::Self) {
    // Multiplying on the right turns about the object's own axes, on the left about the world's;
    // swapping the order swaps the meaning.
    SetLocalRotation(localRotation_ * r);
  } else {
    SetRotation(r * rotation());
  }
}

void Transform::LookAt(Vec3 worldPoint, Vec3 worldUp) {
  const Vec3 dir = worldPoint - position();
  // A target at the object's own position gives no direction to face, so the rotation is kept.
  if (glm::length(dir) < 1e-6f) return;
  SetRotation(LookRotation(dir, worldUp));
}

const Mat4& Transform::localToWorldMatrix() const {
  UpdateWorld();  // reading the matrix counts as reading the pose
  if (!matrixDirty_) return world_;
  // Translation × rotation × scale, written out.
  Mat4 local = glm::mat4_cast(localRotation_);
  // Each column is a rotated axis, so scaling the columns equals multiplying by a scale matrix on
  // the right: scale acts first, then rotation.
  local[0] *= localScale_.x;
  local[1] *= localScale_.y;
  local[2] *= localScale_.z;
  local[3] = Vec4(localPosition_, 1.0f);
  world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
  matrixDirty_ = false;
  return world_;
}

Mat4 Transform::worldToLocalMatrix() const {
  return glm::inverse(localToWorldMatrix());
}

Vec3 Transform::TransformPoint(Vec3 localPoint) const {
  return Vec3(localToWorldMatrix() * Vec4(localPoint, 1.0f));
}

Vec3 Transform::InverseTransformPoint(Vec3 worldPoint) const {
  return Vec3(worldToLocalMatrix() * Vec4(worldPoint, 1.0f));
}

Vec3 Transform::TransformDirection(Vec3 localDirection) const {
  return rotation() * localDirection;
}

Vec3 Transform::InverseTransformDirection(Vec3 worldDirection) const {
  return glm::inverse(rotation()) * worldDirection;
}

void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  // Relies on this transform being in its parent's list, since erasing end() is undefined. Erasing
  // keeps the order of the remaining siblings.
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  // Besides the no-op, this refuses cycles: under itself or a descendant, the upward walks in
  // root() and IsChildOf() would never end.
  if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this))) return;
  // Read while the old parent is still linked, because a stale cache is recomputed through
  // parent_.
  const Vec3 worldPosition = position();
  const Quat worldRotation = rotation();
  const Vec3 worldScale = lossyScale();
  const bool wasRoot = parent_ == nullptr;
  DetachFromParent();
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    if (parent_) {
      localPosition_ = parent_->InverseTransformPoint(worldPosition);
      localRotation_ = glm::normalize(glm::inverse(parent_->rotation()) * worldRotation);
      // Undoes the per-axis product in UpdateWorld: a world scale of 2 under a parent of scale 4
      // becomes a local 0.5.
      localScale_ = worldScale / parent_->lossyScale();
    } else {
      localPosition_ = worldPosition;
      localRotation_ = worldRotation;
      localScale_ = worldScale;
    }
  }
  dirty_ = false;  // force the notification and the descendants' refresh below
  MarkChanged();
  gameObject().OnParentChanged(wasRoot);
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_)
    t = t->parent_;
  return *t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  // The walk starts at this transform, so a transform counts as a child of itself.
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == &ancestor) return true;
  }
  return false;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

// Takes one name off the path per round: "a/b" looks for "a" here, then for "b" among the children
// of that match. The first child with a matching name is taken without backtracking, so if two are
// called "a" and only the second has a "b", the result is null. An empty path gives null too,
// while "a/" finds the same child as "a".
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const Transform* next = nullptr;
    for (const Transform* child : current->children_) {
      if (child->gameObject().name == name) {
        next = child;
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return current == this ? nullptr : const_cast<Transform*>(current);
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return gameObject().rootIndex();
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) {
    gameObject().SetRootIndex(index);
    return;
  }
  auto& siblings = parent_->children_;
  // Removed first, so the index counts places among the others. Moving A to 2 in A, B, C leaves B,
  // C and inserts at the end, giving B, C, A, where GetSiblingIndex returns 2. The pose does not
  // depend on sibling order, so nothing is marked changed.
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
  // Under a parent, the clamp in SetSiblingIndex turns this oversized index into the last place.
  SetSiblingIndex(1 << 30);
}

void Transform::SetObserver(TransformObserver* observer, std::uint32_t cookie) {
  // Setting an observer does not notify it. On a transform that is already dirty it hears nothing
  // until the pose has been read and then changes again.
  observer_ = observer;
  observerCookie_ = cookie;
}

}  // namespace engine
