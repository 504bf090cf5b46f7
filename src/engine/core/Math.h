#pragma once
// Vector types and the few helpers the engine and the game share. Units: metres (world units),
// degrees for Euler angles, seconds for time. Forward is +z, up is +y, right is +x.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kRight{1, 0, 0};

/// Quaternion from Euler angles in degrees, applied z first, then x, then y (the convention of the
/// editor the game's scene values come from).
Quat EulerDegrees(Vec3 degrees);
/// Euler angles in degrees, each in [0, 360), of a rotation; the inverse of EulerDegrees.
Vec3 ToEulerDegrees(Quat rotation);

/// Rotation that looks along `forward` with `up` as the up hint.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

/// Moves `current` towards `target` by at most `maxDistance`.
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance);

/// Linear interpolation with the fraction clamped to [0, 1].
float Lerp(float a, float b, float t);
Vec3 Lerp(Vec3 a, Vec3 b, float t);
/// Spherical interpolation with the fraction clamped to [0, 1].
Quat Slerp(Quat a, Quat b, float t);

}  // namespace engine
