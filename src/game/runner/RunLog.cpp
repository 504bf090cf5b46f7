/*
 * Keeps the log in four file-level statics: the Record functions append or count up, and the
 * getters read back. No function here clears or caps them.
 */
#include "game/runner/RunLog.h"

#include "engine/core/StaticState.h"

namespace game {

namespace {
SWITCHYARD_STATIC(std::vector<RunLog::Death>, recordedDeaths);
SWITCHYARD_STATIC(int, recordedStumbles, 0);
SWITCHYARD_STATIC(std::vector<std::string>, recordedPowerUps);
SWITCHYARD_STATIC(int, recordedContinues, 0);
}  // namespace

void RunLog::RecordDeath(std::string cause, float z, int score) {
  recordedDeaths.push_back({std::move(cause), z, score});
}

void RunLog::RecordStumble() {
  ++recordedStumbles;
}

void RunLog::RecordPowerUp(std::string tag) {
  recordedPowerUps.push_back(std::move(tag));
}

void RunLog::RecordContinue() {
  ++recordedContinues;
}

// Refers to the live list: a later RecordDeath shows through it and may move the elements, so keep
// no iterators across one.
const std::vector<RunLog::Death>& RunLog::deaths() {
  return recordedDeaths;
}

int RunLog::stumbles() {
  return recordedStumbles;
}

const std::vector<std::string>& RunLog::powerups() {
  return recordedPowerUps;
}

int RunLog::continues() {
  return recordedContinues;
}

}  // namespace game
