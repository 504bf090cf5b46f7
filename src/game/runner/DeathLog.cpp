/*
 * Appends each reported death to one file-local list and hands that list out by const reference,
 * oldest first.
 */
#include "game/runner/DeathLog.h"

#include "engine/core/StaticState.h"

namespace game {

namespace {
SWITCHYARD_STATIC(std::vector<DeathLog::Death>, recorded);
}

void DeathLog::Record(std::string cause, float z, int score) {
  recorded.push_back({std::move(cause), z, score});
}

const std::vector<DeathLog::Death>& DeathLog::deaths() {
  return recorded;
}

}  // namespace game
