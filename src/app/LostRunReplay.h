#pragma once
#include <cstddef>

namespace app {

/// A headless stand-in for giving up at the lost screen: once a run has been lost and nothing has
/// brought it back for a while, the play scene is loaded again, as declining the save-me offer
/// reloads it. Lets a soak play on past a death while the game has no lost screen.
class LostRunReplay {
 public:
  /// Seconds a lost run is left before the scene is loaded again.
  static constexpr double kWaitSeconds = 10;

  /// Call after each frame with the simulated seconds so far.
  void AfterFrame(double simulatedSeconds);
  /// Runs played so far: the first and every replay.
  int runs() const { return 1 + replays_; }

 private:
  std::size_t deathsSeen_ = 0;
  double lostAt_ = -1;
  int replays_ = 0;
};

}  // namespace app
