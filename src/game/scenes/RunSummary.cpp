#include "game/scenes/RunSummary.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Transform.h"
#include "game/runner/Playermuving.h"
#include "game/track/YardGeometry.h"

namespace game {

namespace {

std::string JsonNumber(float value) {
  if (!std::isfinite(value)) return "null";
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", value);
  return text;
}

/// "left" (x -2.5, the player's left), "middle" or "right": the lane whose centre is nearest.
std::string LaneName(float x) {
  static constexpr const char* kNames[] = {"\"left\"", "\"middle\"", "\"right\""};
  return kNames[yard::NearestLaneIndex(x)];
}

}  // namespace

std::vector<std::pair<std::string, std::string>> RunSummaryFields() {
  const Playermuving* runner = Playermuving::player.get();
  if (!runner) return {{"runnerLane", "null"}, {"runnerZ", "null"}};
  const engine::Vec3 at = runner->transform().position();
  return {{"runnerLane", LaneName(at.x)}, {"runnerZ", JsonNumber(at.z)}};
}

}  // namespace game
