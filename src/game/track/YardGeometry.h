#pragma once
#include <cmath>

namespace game::yard {

/// The railway yard's layout, the one place every subsystem takes it from. Forward is +z, up is +y;
/// x runs from the player's left (-) to right (+).

/// Distance between two lane centres.
inline constexpr float kLaneWidth = 2.5f;
/// Lane centres, the player's left to right; obstacles and coins stand on the same three x values.
inline constexpr float kLanes[3] = {-kLaneWidth, 0.0f, kLaneWidth};
inline constexpr float kLeftLane = kLanes[0];
inline constexpr float kMiddleLane = kLanes[1];
inline constexpr float kRightLane = kLanes[2];

/// While a run is played the runner stays within these bounds (x wider than the outer lanes, so
/// that an outward swipe can press against the edge).
inline constexpr float kRunMinX = -3.5f;
inline constexpr float kRunMaxX = 3.5f;
inline constexpr float kRunMinY = 0.5f;
inline constexpr float kRunMaxY = 25.0f;

/// One track block of the endless track, and one piece of the blocks that are laid in halves.
inline constexpr float kBlockLength = 80;
inline constexpr float kPieceLength = 40;

/// Where the runner stands: its origin at y 0.8, the bottom of its standing capsule 0.965 below.
inline constexpr float kRunnerStartY = 0.8f;
/// Top of the ground the runner stands on.
inline constexpr float kGroundTop = kRunnerStartY - 0.965f;

/// The lane centre nearest to x; on equal distances the lane further towards -x wins.
inline float NearestLane(float x) {
  const float left = std::abs(x - kLeftLane);
  const float middle = std::abs(x - kMiddleLane);
  const float right = std::abs(x - kRightLane);
  if (left <= middle && left <= right) return kLeftLane;
  if (middle <= right) return kMiddleLane;
  return kRightLane;
}

/// Index into kLanes of the lane nearest to x (0 left, 1 middle, 2 right).
inline int NearestLaneIndex(float x) {
  const float lane = NearestLane(x);
  return lane == kLeftLane ? 0 : lane == kMiddleLane ? 1 : 2;
}

}  // namespace game::yard
