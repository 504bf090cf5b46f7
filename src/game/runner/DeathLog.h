#pragma once
#include <string>
#include <vector>

namespace game {

/// The deaths of the current program's runs, in order, for the headless summary and the tests: what
/// killed the runner, where, and the score it had.
class DeathLog {
 public:
  struct Death {
    /// The tag of the deadly hit ("die", "newdie", a side hit that let the chaser catch the runner),
    /// or "" when nothing in the yard caused it.
    std::string cause;
    float z;
    int score;
  };

  static void Record(std::string cause, float z, int score);
  static const std::vector<Death>& deaths();
};

}  // namespace game
