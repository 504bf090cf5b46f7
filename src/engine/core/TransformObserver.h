#pragma once
#include <cstdint>

namespace engine {

class Transform;

/// Told when an observed transform's world pose changes (its own or through a parent). The physics
/// world uses it to move static and trigger colliders only when their objects moved.
class TransformObserver {
 public:
  /// `cookie` is the value given to Transform::SetObserver. Called at the first change after each
  /// read of the world pose, so an observer that reads the pose when syncing sees every move.
  virtual void OnTransformChanged(Transform& transform, std::uint32_t cookie) = 0;

 protected:
  ~TransformObserver() = default;
};

}  // namespace engine
