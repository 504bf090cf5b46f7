#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace engine {

Quat EulerDegrees(Vec3 degrees) {
  const Vec3 r = glm::radians(degrees);
  // Turns about one axis (spinning props, every frame) need one rotation, not three.
  if (r.x == 0 && r.z == 0) return glm::angleAxis(r.y, kUp);
  if (r.x == 0 && r.y == 0) return glm::angleAxis(r.z, kForward);

  const Quat qx = glm::angleAxis(r.x, kRight);
  const Quat qy = glm::angleAxis(r.y, kUp);
  const Quat qz = glm::angleAxis(r.z, kForward);
  return qy * qx * qz;
}

namespace {
float Wrap360(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d < 0) d += 360.0f;
  // Values a hair below 360 come from rounding; report them as 0 so "all angles are 0" tests hold.
  if (d >= 360.0f - 1e-4f) d = 0;
  return d;
}
}  // namespace

Vec3 ToEulerDegrees(Quat q) {
  // Rotation matrix of qy * qx * qz; read x from m[2][1] (row 1, column 2 in math notation).
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sinX);
  float y = 0;
  float z = 0;
  if (std::abs(sinX) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: fold the whole yaw into y.
    y = std::atan2(-m[0][2], m[0][0]);
  }
  return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const float len = glm::length(forward);
  if (len < 1e-6f) return Quat(1, 0, 0, 0);
  const Vec3 f = forward / len;
  Vec3 r = glm::cross(up, f);
  if (glm::length(r) < 1e-6f) r = glm::cross(std::abs(f.y) < 0.9f ? kUp : kRight, f);
  r = glm::normalize(r);
  const Vec3 u = glm::cross(f, r);
  glm::mat3 basis(r, u, f);  // columns: right, up, forward
  return glm::normalize(glm::quat_cast(basis));
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance) {
  const Vec3 delta = target - current;
  const float dist = glm::length(delta);
  if (dist <= maxDistance || dist == 0.0f) return target;
  return current + delta / dist * maxDistance;
}

float Lerp(float a, float b, float t) {
  return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}
Vec3 Lerp(Vec3 a, Vec3 b, float t) {
  return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}
Quat Slerp(Quat a, Quat b, float t) {
  return glm::slerp(a, b, std::clamp(t, 0.0f, 1.0f));
}

}  // namespace engine
