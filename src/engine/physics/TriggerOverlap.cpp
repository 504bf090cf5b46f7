#include "engine/physics/TriggerOverlap.h"

#include <btBulletCollisionCommon.h>

#include <cmath>

namespace engine {

namespace {

/// A box or a sphere in world space.
struct Solid {
  bool box = false;
  btVector3 centre;
  btMatrix3x3 axes;         // columns: the box's local axes in world space
  btVector3 half{0, 0, 0};  // box half extents
  btScalar radius = 0;      // sphere
};

bool Describe(const btCollisionObject& object, Solid& solid) {
  const btCollisionShape* shape = object.getCollisionShape();
  const btTransform& pose = object.getWorldTransform();
  solid.centre = pose.getOrigin();
  solid.axes = pose.getBasis();
  switch (shape->getShapeType()) {
    case BOX_SHAPE_PROXYTYPE:
      solid.box = true;
      solid.half = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin();
      return true;
    case SPHERE_SHAPE_PROXYTYPE:
      solid.radius = static_cast<const btSphereShape*>(shape)->getRadius();
      return true;
    default:
      return false;
  }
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

}  // namespace

Overlap TriggerOverlap(const btCollisionObject& a, const btCollisionObject& b) {
  Solid sa;
  Solid sb;
  if (!Describe(a, sa) || !Describe(b, sb)) return Overlap::Unknown;
  bool overlapping = false;
  if (sa.box && sb.box) {
    overlapping = BoxBox(sa, sb);
  } else if (sa.box) {
    overlapping = BoxSphere(sa, sb);
  } else if (sb.box) {
    overlapping = BoxSphere(sb, sa);
  } else {
    overlapping = SphereSphere(sa, sb);
  }
  return overlapping ? Overlap::Overlapping : Overlap::Apart;
}

}  // namespace engine
