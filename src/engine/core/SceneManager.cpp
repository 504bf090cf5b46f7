/*
 * Keeps the ordered list of scenes and turns a load request into a rebuild of the running scene.
 * The static LoadScene overloads only record an index in the live manager; ApplyPendingLoad
 * consumes it later and passes it to LoadNow, which runs the entry's build function. The manager
 * registers itself in a file-level pointer, which is how the static calls reach it.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {
SceneManager* current = nullptr;
}

SceneManager::SceneManager(std::vector<SceneEntry> buildList) : buildList_(std::move(buildList)) {
  Check(!current, "a second SceneManager while one lives: one runtime at a time");
  current = this;
}

SceneManager::~SceneManager() {
  current = nullptr;
}

SceneManager& SceneManager::Current() {
  Check(current, "SceneManager::Current() with no runtime running");
  return *current;
}

int SceneManager::IndexOf(std::string_view name) const {
  for (std::size_t i = 0; i < buildList_.size(); ++i) {
    if (buildList_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

void SceneManager::LoadScene(std::string_view name) {
  SceneManager& m = Current();
  const int index = m.IndexOf(name);
  if (index < 0) {
    Log::Write("Scene \"" + std::string(name) + "\" is not in the build list");
    return;
  }
  // A later request overwrites an earlier one: of several made before ApplyPendingLoad runs, the
  // last wins.
  m.pending_ = index;
}

void SceneManager::LoadScene(int buildIndex) {
  SceneManager& m = Current();
  if (buildIndex < 0 || buildIndex >= static_cast<int>(m.buildList_.size())) {
    Log::Write("Scene index " + std::to_string(buildIndex) + " is not in the build list");
    return;
  }
  m.pending_ = buildIndex;
}

bool SceneManager::ApplyPendingLoad(Scene& scene) {
  if (!pending_) return false;
  const int index = *pending_;
  // Cleared before loading, so that a LoadScene call made by the build function stays pending for
  // the next ApplyPendingLoad instead of being wiped.
  pending_.reset();
  LoadNow(scene, index);
  return true;
}

void SceneManager::LoadNow(Scene& scene, int buildIndex) {
  const SceneEntry& entry = buildList_.at(static_cast<std::size_t>(buildIndex));
  scene.BeginLoad(entry.name, buildIndex);
  Scene::BuildScope scope(scene);
  if (entry.build) entry.build(scene);
}

}  // namespace engine
