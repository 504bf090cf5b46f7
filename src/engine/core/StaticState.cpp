/*
 * Collects restore callbacks and runs them in the order they were registered.
 */
#include "engine/core/StaticState.h"

#include <vector>

namespace engine {

namespace {
// Function-local, so the list exists even when another source file's static initialiser registers
// first.
std::vector<std::function<void()>>& restorers() {
  static std::vector<std::function<void()>> all;
  return all;
}
}  // namespace

void StaticState::Register(std::function<void()> restore) {
  restorers().push_back(std::move(restore));
}

void StaticState::ResetAll() {
  for (const auto& restore : restorers())
    restore();
}

}  // namespace engine
