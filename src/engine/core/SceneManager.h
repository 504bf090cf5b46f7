#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;

/// One entry of the build list: a scene's name and the code that builds its objects.
struct SceneEntry {
  std::string name;
  std::function<void(Scene&)> build;
};

/// The build list and scene loading. A load asked for during a frame happens at the end of that
/// frame: everything that does not survive loads is destroyed, then the new scene is built.
class SceneManager {
 public:
  explicit SceneManager(std::vector<SceneEntry> buildList);
  ~SceneManager();
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;

  static SceneManager& Current();

  /// Unknown names and indices are logged and ignored.
  static void LoadScene(std::string_view name);
  static void LoadScene(int buildIndex);

  const std::vector<SceneEntry>& buildList() const { return buildList_; }
  /// Index of a scene in the build list, or -1.
  int IndexOf(std::string_view name) const;

  /// Loads a pending scene into `scene`; true when one was loaded.
  bool ApplyPendingLoad(Scene& scene);
  /// Loads at once (the first scene, before the first frame).
  void LoadNow(Scene& scene, int buildIndex);

 private:
  std::vector<SceneEntry> buildList_;
  std::optional<int> pending_;
};

}  // namespace engine
