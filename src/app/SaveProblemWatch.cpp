#include "app/SaveProblemWatch.h"

#include <cstdio>

#include "engine/store/SettingsStore.h"

namespace app {

bool SaveProblemWatch::Check() {
  const engine::SettingsStore& store = engine::SettingsStore::Current();
  if (store.saveProblem() == problem_) return false;
  problem_ = store.saveProblem();
  // A store with no file to save to has given up on it (the file could not even be read).
  retrying_ = !store.file().empty();
  if (problem_.empty()) {
    std::fprintf(stderr, "switchyard: progress is saved again\n");
  } else {
    std::fprintf(stderr, "switchyard: progress cannot be saved: %s%s (see the log)\n", problem_.c_str(),
                 retrying_ ? "; the game keeps trying" : "");
  }
  return true;
}

}  // namespace app
