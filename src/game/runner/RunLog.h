#pragma once
#include <string>
#include <vector>

namespace game {

/// What the runs of this program went through, in order, across scene loads: deaths, stumbles,
/// power-ups picked up and continues. The headless summary and the tests read it.
class RunLog {
 public:
  struct Death {
    /// The tag of the deadly hit ("die", "newdie", a side hit that let the chaser catch the runner),
    /// or "" when nothing in the yard caused it.
    std::string cause;
    float z;
    int score;
  };

  static void RecordDeath(std::string cause, float z, int score);
  static void RecordStumble();
  /// A power-up's tag as it was picked up ("namcham", "bay", ...).
  static void RecordPowerUp(std::string tag);
  static void RecordContinue();

  static const std::vector<Death>& deaths();
  static int stumbles();
  static const std::vector<std::string>& powerups();
  static int continues();
};

}  // namespace game
