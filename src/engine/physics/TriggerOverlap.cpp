#include "engine/physics/TriggerOverlap.h"

#include <btBulletCollisionCommon.h>

#include <cmath>
#include <utility>

namespace engine {

namespace {

/// A box, a sphere or a capsule in world space.
struct Solid {
  enum Kind { Box, Sphere, Capsule } kind = Sphere;
  btVector3 centre;
  btMatrix3x3 axes;         // columns: the local axes in world space
  btVector3 half{0, 0, 0};  // box half extents
  btScalar radius = 0;      // sphere and capsule
  btScalar halfHeight = 0;  // capsule: half the length of its segment, along its local y
};

bool DescribeShape(const btCollisionShape* shape, const btTransform& pose, Solid& solid) {
  solid.centre = pose.getOrigin();
  solid.axes = pose.getBasis();
  switch (shape->getShapeType()) {
    case BOX_SHAPE_PROXYTYPE:
      solid.kind = Solid::Box;
      solid.half = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin();
      return true;
    case SPHERE_SHAPE_PROXYTYPE:
      solid.kind = Solid::Sphere;
      solid.radius = static_cast<const btSphereShape*>(shape)->getRadius();
      return true;
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto* capsule = static_cast<const btCapsuleShape*>(shape);
      if (capsule->getUpAxis() != 1) return false;
      solid.kind = Solid::Capsule;
      solid.radius = capsule->getRadius();
      solid.halfHeight = capsule->getHalfHeight();
      return true;
    }
    case COMPOUND_SHAPE_PROXYTYPE: {
      // A body of one collider off its centre: that collider, where it sits.
      const auto* compound = static_cast<const btCompoundShape*>(shape);
      if (compound->getNumChildShapes() != 1) return false;
      return DescribeShape(compound->getChildShape(0), pose * compound->getChildTransform(0), solid);
    }
    default:
      return false;
  }
}

bool Describe(const btCollisionObject& object, Solid& solid) {
  return DescribeShape(object.getCollisionShape(), object.getWorldTransform(), solid);
}

/// The squared distance from a point to a box (0 inside).
btScalar PointBox2(const btVector3& point, const Solid& box) {
  const btVector3 local = (point - box.centre) * box.axes;
  btScalar d2 = 0;
  for (int i = 0; i < 3; ++i) {
    const btScalar out = std::fabs(local[i]) - box.half[i];
    if (out > 0) d2 += out * out;
  }
  return d2;
}

btVector3 SegmentEnd(const Solid& capsule, btScalar side) {
  return capsule.centre + capsule.axes.getColumn(1) * (side * capsule.halfHeight);
}

/// The squared distance from a point to a capsule's segment.
btScalar PointSegment2(const btVector3& point, const Solid& capsule) {
  const btVector3 a = SegmentEnd(capsule, -1);
  const btVector3 ab = SegmentEnd(capsule, 1) - a;
  const btScalar length2 = ab.length2();
  const btScalar t =
      length2 > 0 ? std::fmax(btScalar(0), std::fmin(btScalar(1), (point - a).dot(ab) / length2)) : 0;
  return (point - (a + ab * t)).length2();
}

bool CapsuleSphere(const Solid& capsule, const Solid& sphere) {
  const btScalar reach = capsule.radius + sphere.radius;
  return PointSegment2(sphere.centre, capsule) <= reach * reach;
}

/// The distance from the box along the capsule's segment is convex: a golden-section search finds
/// its least value to well under a millimetre.
bool CapsuleBox(const Solid& capsule, const Solid& box) {
  const btVector3 a = SegmentEnd(capsule, -1);
  const btVector3 ab = SegmentEnd(capsule, 1) - a;
  const btScalar r2 = capsule.radius * capsule.radius;
  const auto at = [&](btScalar t) { return PointBox2(a + ab * t, box); };
  if (at(0) <= r2 || at(1) <= r2) return true;
  constexpr btScalar kGolden = btScalar(0.6180339887);
  btScalar lo = 0;
  btScalar hi = 1;
  btScalar x1 = hi - kGolden * (hi - lo);
  btScalar x2 = lo + kGolden * (hi - lo);
  btScalar f1 = at(x1);
  btScalar f2 = at(x2);
  for (int i = 0; i < 32; ++i) {
    if (std::fmin(f1, f2) <= r2) return true;
    if (f1 < f2) {
      hi = x2;
      x2 = x1;
      f2 = f1;
      x1 = hi - kGolden * (hi - lo);
      f1 = at(x1);
    } else {
      lo = x1;
      x1 = x2;
      f1 = f2;
      x2 = lo + kGolden * (hi - lo);
      f2 = at(x2);
    }
  }
  return std::fmin(f1, f2) <= r2;
}

bool SphereSphere(const Solid& a, const Solid& b) {
  const btScalar reach = a.radius + b.radius;
  return (a.centre - b.centre).length2() <= reach * reach;
}

bool BoxSphere(const Solid& box, const Solid& sphere) {
  // The sphere's centre in the box's frame, clamped to the box: the box's nearest point.
  const btVector3 local = (sphere.centre - box.centre) * box.axes;
  btVector3 nearest;
  for (int i = 0; i < 3; ++i)
    nearest[i] = std::fmax(-box.half[i], std::fmin(local[i], box.half[i]));
  return (local - nearest).length2() <= sphere.radius * sphere.radius;
}

/// Separating axes of two oriented boxes: their six face normals and the nine edge cross products.
bool BoxBox(const Solid& a, const Solid& b) {
  const btVector3 d = b.centre - a.centre;
  // R[i][j]: a's axis i against b's axis j; a little slack keeps parallel edges from producing
  // a false separation through rounding.
  btScalar r[3][3];
  btScalar absR[3][3];
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      r[i][j] = a.axes.getColumn(i).dot(b.axes.getColumn(j));
      absR[i][j] = std::fabs(r[i][j]) + btScalar(1e-6);
    }
  }
  btScalar t[3];
  for (int i = 0; i < 3; ++i)
    t[i] = d.dot(a.axes.getColumn(i));
  for (int i = 0; i < 3; ++i) {
    const btScalar rb = b.half[0] * absR[i][0] + b.half[1] * absR[i][1] + b.half[2] * absR[i][2];
    if (std::fabs(t[i]) > a.half[i] + rb) return false;
  }
  for (int j = 0; j < 3; ++j) {
    const btScalar ra = a.half[0] * absR[0][j] + a.half[1] * absR[1][j] + a.half[2] * absR[2][j];
    const btScalar tj = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
    if (std::fabs(tj) > ra + b.half[j]) return false;
  }
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3;
    const int i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3;
      const int j2 = (j + 2) % 3;
      const btScalar ra = a.half[i1] * absR[i2][j] + a.half[i2] * absR[i1][j];
      const btScalar rb = b.half[j1] * absR[i][j2] + b.half[j2] * absR[i][j1];
      if (std::fabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > ra + rb) return false;
    }
  }
  return true;
}

bool Unturned(const btMatrix3x3& axes) {
  return axes == btMatrix3x3::getIdentity();
}

/// Two boxes square to the world: their bounds overlap.
bool AlignedBoxes(const Solid& a, const Solid& b) {
  for (int i = 0; i < 3; ++i) {
    if (std::fabs(b.centre[i] - a.centre[i]) > a.half[i] + b.half[i]) return false;
  }
  return true;
}

}  // namespace

Overlap TriggerOverlap(const btCollisionObject& a, const btCollisionObject& b) {
  Solid sa;
  Solid sb;
  if (!Describe(a, sa) || !Describe(b, sb)) return Overlap::Unknown;
  if (sa.kind > sb.kind) std::swap(sa, sb);  // Box < Sphere < Capsule
  bool overlapping = false;
  if (sa.kind == Solid::Box && sb.kind == Solid::Box) {
    overlapping = Unturned(sa.axes) && Unturned(sb.axes) ? AlignedBoxes(sa, sb) : BoxBox(sa, sb);
  } else if (sa.kind == Solid::Box && sb.kind == Solid::Sphere) {
    overlapping = BoxSphere(sa, sb);
  } else if (sa.kind == Solid::Box) {
    overlapping = CapsuleBox(sb, sa);
  } else if (sb.kind == Solid::Sphere) {
    overlapping = SphereSphere(sa, sb);
  } else if (sa.kind == Solid::Sphere) {
    overlapping = CapsuleSphere(sb, sa);
  } else {
    return Overlap::Unknown;  // two capsules
  }
  return overlapping ? Overlap::Overlapping : Overlap::Apart;
}

}  // namespace engine
