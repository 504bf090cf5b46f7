#pragma once
// Rules the runner's files share (not part of its interface).
#include <cmath>

#include "game/track/Manageritem.h"
#include "game/track/YardGeometry.h"

namespace game::runner_rules {

/// The ground contact leaves a body at rest a sideways speed and offset of the order of 1e-9 (float
/// rounding in the contact normal). Where the runner tests for no sideways speed or for standing
/// exactly on a lane, it means "not moving sideways" and "on the lane", so it allows that much.
inline constexpr float kContactNoise = 1e-4f;

inline bool NoSidewaysSpeed(float vx) {
  return std::abs(vx) <= kContactNoise;
}

inline bool At(float x, float lane) {
  return std::abs(x - lane) <= kContactNoise;
}

inline bool OnLaneCentre(float x) {
  return At(x, yard::kLeftLane) || At(x, yard::kMiddleLane) || At(x, yard::kRightLane);
}

/// Either jetpack flies.
inline bool Flying() {
  return Manageritem::baycoin || Manageritem::baylongcoin;
}

}  // namespace game::runner_rules
