/*
 * Keeps two running totals in file-level statics, so they belong to no scene object; the recorders
 * add and the getters read.
 */
#include "game/ui/RunTotals.h"

#include "engine/core/StaticState.h"

namespace game {

namespace {
SWITCHYARD_STATIC(int, runsStarted, 0);
// Wider than the int amounts added, so many runs' coins fit.
SWITCHYARD_STATIC(long long, coinsBanked, 0);
}  // namespace

void RunTotals::RecordRunStarted() {
  ++runsStarted;
}

void RunTotals::RecordBanked(int coins) {
  coinsBanked += coins;
}

int RunTotals::runs() {
  return runsStarted;
}

long long RunTotals::banked() {
  return coinsBanked;
}

}  // namespace game
