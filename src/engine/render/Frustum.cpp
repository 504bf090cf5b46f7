#include "engine/render/Frustum.h"

namespace engine {

Frustum::Frustum(const Mat4& m) {
  const Vec4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
  const Vec4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
  const Vec4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
  const Vec4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
  planes_ = {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
  for (Vec4& p : planes_) {
    const float len = glm::length(Vec3(p));
    if (len > 0) p /= len;
  }
}

bool Frustum::Intersects(const Bounds& box) const {
  if (box.empty()) return false;
  const Vec3 c = box.center();
  const Vec3 e = box.extents();
  for (const Vec4& p : planes_) {
    const Vec3 n(p);
    const float reach = glm::dot(glm::abs(n), e);
    if (glm::dot(n, c) + p.w < -reach) return false;
  }
  return true;
}

}  // namespace engine
