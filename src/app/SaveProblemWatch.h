#pragma once
#include <string>

namespace app {

/// Follows why the runtime's store cannot save (SettingsStore::saveProblem) and says so on stderr
/// once each time saving stops, and once when it works again.
class SaveProblemWatch {
 public:
  /// Looks at the store; true when the problem changed since the last look.
  bool Check();

  /// Empty while saving works.
  const std::string& problem() const { return problem_; }
  /// The store tries again at the next save (false once it has given up on its file).
  bool retrying() const { return retrying_; }

 private:
  std::string problem_;
  bool retrying_ = false;
};

}  // namespace app
