#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {

/// The live objects: those of the loaded scene plus the survivors of earlier loads. Owns every game
/// object and calls the behaviours' per-step and per-frame callbacks for the player loop. One per
/// runtime, reachable through Current() while it lives.
class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  static Scene& Current();
  static bool exists();

  /// A new active object at the root, or under `parent` keeping its local values.
  GameObject& CreateObject(std::string name, Transform* parent = nullptr);

  /// Name and build index of the scene that was loaded last ("" and -1 before the first load).
  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }

  const std::vector<GameObject*>& roots() const { return roots_; }
  int objectCount() const { return static_cast<int>(objects_.size()); }

  GameObject* Find(std::string_view name) const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
  /// First component of type T on an active object, in creation order.
  template <class T>
  T* FindObjectOfType() const {
    for (const auto& go : objects_) {
      if (go && go->activeInHierarchy()) {
        if (T* t = go->GetComponent<T>()) return t;
      }
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType() const {
    std::vector<T*> found;
    for (const auto& go : objects_) {
      if (go && go->activeInHierarchy()) {
        for (T* t : go->GetComponents<T>())
          found.push_back(t);
      }
    }
    return found;
  }

  /// Destroys at the end of the frame, or once `delaySeconds` of scaled time have passed.
  void Destroy(Object& target, float delaySeconds = 0);

  /// While a build scope is open, Awake and OnEnable wait until it closes, so that a scene's or a
  /// prefab's components see the whole tree (and the references wired into it) when they wake.
  class BuildScope {
   public:
    explicit BuildScope(Scene& scene);
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    Scene& scene_;
  };
  bool building() const { return buildDepth_ > 0; }

  // Player loop steps.
  void RunPendingStarts();
  void CallFixedUpdate();
  void CallUpdate();
  void CallLateUpdate();
  void FlushDestroys();
  void BroadcastApplicationPause(bool paused);
  /// Destroys everything that does not survive loads and records the new scene's name.
  void BeginLoad(std::string name, int buildIndex);

 private:
  friend class GameObject;
  friend class Behaviour;

  enum ListId { kFixedList = 0, kUpdateList = 1, kLateList = 2 };

  void List(Behaviour& behaviour);
  void Unlist(Behaviour& behaviour);
  void QueueStart(Behaviour& behaviour);
  void QueueAwake(Behaviour& behaviour);
  void DestroyObjectNow(GameObject& object);
  void DestroyComponentNow(Component& component);
  void TearDown(GameObject& object);
  void DeleteSubtree(GameObject& object);
  void Compact();
  void AddRoot(GameObject& object);
  void RemoveRoot(GameObject& object);
  int RootIndex(const GameObject& object) const;
  void SetRootIndex(GameObject& object, int index);

  struct PendingDestroy {
    Handle<Object> target;
    double due;
  };

  std::string name_;
  int buildIndex_ = -1;
  std::vector<std::unique_ptr<GameObject>> objects_;  // creation order; null until compacted
  std::vector<GameObject*> roots_;
  std::vector<Behaviour*> lists_[3];
  bool needsCompaction_ = false;
  std::vector<Handle<Behaviour>> pendingStart_;
  std::vector<Handle<Behaviour>> pendingAwake_;
  std::vector<PendingDestroy> destroyQueue_;
  std::vector<PendingDestroy> destroyScratch_;
  std::vector<GameObject*> subtreeScratch_;

  int buildDepth_ = 0;
};

/// Destroys an object or component at the end of the frame (or after a delay in scaled seconds).
void Destroy(Object& target, float delaySeconds = 0);
/// Does nothing for null.
void Destroy(Object* target, float delaySeconds = 0);

}  // namespace engine
