/*
 * Gathers the state of the run into name and value pairs for the summary. Position comes from the
 * runner, score and coins from UImanager, events from RunLog and whole-program totals from
 * RunTotals. The values are finished JSON, so text must be quoted here and numbers formatted here;
 * the caller gets no hint of a value's type. It only reads that shared state and copes with a
 * missing runner or scene.
 */
#include "game/scenes/RunSummary.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/runner/Playermuving.h"
#include "game/runner/RunLog.h"
#include "game/track/YardGeometry.h"
#include "game/ui/RunTotals.h"
#include "game/ui/UImanager.h"

namespace game {

namespace {

// Three decimals, so 12.5 gives 12.500. JSON has no form for NaN or infinity, so those become
// null.
std::string JsonNumber(float value) {
  if (!std::isfinite(value)) return "null";
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", value);
  return text;
}

/// "left" (x -2.5, the player's left), "middle" or "right": the lane whose centre is nearest.
std::string LaneName(float x) {
  // The names carry their own quotes because the value goes into the summary as raw JSON.
  static constexpr const char* kNames[] = {"\"left\"", "\"middle\"", "\"right\""};
  return kNames[yard::NearestLaneIndex(x)];
}

// Puts a backslash before quotes and backslashes and drops control characters, so a tab vanishes
// instead of being escaped.
std::string JsonText(const std::string& text) {
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    // Without the cast, bytes of 0x80 and above would be negative where char is signed, and UTF-8
    // text would be dropped.
    if (static_cast<unsigned char>(c) < 0x20) continue;
    quoted += c;
  }
  return quoted + "\"";
}

/// [{"cause": tag, "z": runner z, "score": score}, ...] in the order the deaths happened.
std::string Deaths() {
  std::string list = "[";
  for (const RunLog::Death& death : RunLog::deaths()) {
    // A size above 1 means that something follows the opening bracket, so the first entry gets no
    // comma.
    if (list.size() > 1) list += ",";
    list += "{\"cause\":" + JsonText(death.cause) + ",\"z\":" + JsonNumber(death.z) +
            ",\"score\":" + std::to_string(death.score) + "}";
  }
  return list + "]";
}

}  // namespace

std::vector<std::pair<std::string, std::string>> RunSummaryFields() {
  std::vector<std::pair<std::string, std::string>> fields;
  const Playermuving* runner = Playermuving::player.get();
  if (runner) {
    const engine::Vec3 at = runner->transform().position();
    fields.emplace_back("runnerLane", LaneName(at.x));
    fields.emplace_back("runnerZ", JsonNumber(at.z));
  } else {
    // Both fields stay in the list without a runner, so the names and their order don't depend on
    // it.
    fields.emplace_back("runnerLane", "null");
    fields.emplace_back("runnerZ", "null");
  }
  fields.emplace_back("score", std::to_string(UImanager::distanceValue));
  fields.emplace_back("coins", std::to_string(UImanager::coin));
  // Alive until the first death that the run has not come back from.
  const bool alive = runner && (Playermuving::isplay || RunLog::deaths().empty());
  fields.emplace_back("alive", alive ? "true" : "false");
  fields.emplace_back("deaths", Deaths());
  fields.emplace_back("stumbles", std::to_string(RunLog::stumbles()));
  std::string powerups = "[";
  for (const std::string& tag : RunLog::powerups())
    powerups.append(powerups.size() > 1 ? "," : "").append(JsonText(tag));
  fields.emplace_back("powerups", powerups + "]");
  fields.emplace_back("continues", std::to_string(RunLog::continues()));
  // Over the whole program, across the reloads between runs.
  fields.emplace_back("runs", std::to_string(RunTotals::runs()));
  fields.emplace_back("banked", std::to_string(RunTotals::banked()));

  // Counts 0 when no scene exists, as Current() is asked only after exists().
  fields.emplace_back("liveObjects",
                      std::to_string(engine::Scene::exists() ? engine::Scene::Current().objectCount() : 0));
  return fields;
}

}  // namespace game
