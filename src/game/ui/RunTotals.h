#pragma once

namespace game {

/// What the interface counted over the whole program, across scene loads: runs started (a tap to
/// start or a restart in place) and coins banked into the store at the ends of runs. The headless
/// summary reads it.
class RunTotals {
 public:
  static void RecordRunStarted();
  static void RecordBanked(int coins);

  static int runs();
  static long long banked();
};

}  // namespace game
