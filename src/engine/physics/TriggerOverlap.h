#pragma once

class btCollisionObject;

namespace engine {

/// Whether two collision objects overlap, for a pair with a trigger on one side: a trigger reports
/// only whether it overlaps, never where or how deep, so boxes, spheres and capsules (also a body's
/// one collider off its centre) are tested exactly by their geometry instead of through Bullet's
/// contact algorithms, which would find the deepest penetration of every coin inside a long volume
/// at every step.

enum class Overlap {
  Apart,
  Overlapping,
  /// Shapes this test does not handle (two capsules, a body of several colliders): ask Bullet.

  Unknown,
};

Overlap TriggerOverlap(const btCollisionObject& a, const btCollisionObject& b);

}  // namespace engine
