/*
 * Keeps each distinct line in a set and writes it only when the insertion reports it as new.
 */
#include "game/track/LogOnce.h"

#include <string>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/StaticState.h"

namespace game {

namespace {
SWITCHYARD_STATIC(std::unordered_set<std::string>, logged);
}  // namespace

void LogOnce(std::string_view line) {
  if (logged.emplace(line).second) engine::Log::Write(line);
}

}  // namespace game
