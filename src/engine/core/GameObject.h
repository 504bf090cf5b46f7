#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

/// A named node of the scene: a transform, a tag, a layer, an active flag and components. Owned by
/// the scene; create with Scene::CreateObject or Instantiate, remove with Destroy.
class GameObject final : public Object {
 public:
  ~GameObject() override;

  std::string name;
  /// Free text compared exactly; "Untagged" when none was set.
  std::string tag = "Untagged";
  /// 0 to 31; cameras cull per layer.
  int layer = 0;

  Transform& transform() const { return *transform_; }
  Scene& scene() const { return *scene_; }

  bool activeSelf() const { return activeSelf_; }
  /// Active itself and all its parents are active.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  /// Hiding an object hides its subtree: enabled behaviours get OnDisable and every routine
  /// running on the subtree's behaviours stops.
  void SetActive(bool active);

  bool CompareTag(std::string_view t) const { return tag == t; }

  /// Kept when another scene loads (applies to the object's root).
  void MarkSurvivesSceneLoads();
  bool survivesSceneLoads() const;

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T> && !std::is_same_v<T, Transform>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    std::uint32_t callbacks = 0;
    if constexpr (std::is_base_of_v<Behaviour, T>) callbacks = CallbacksOf<T>();
    Attach(std::move(component), callbacks);
    return ref;
  }

  /// The first component of type T (or derived from it), or null.
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    }
    return found;
  }
  /// First T on this object or its descendants, depth first; inactive ones only if asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_->children()) {
      if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive);
    return found;
  }
  /// First T on this object or its ancestors.
  template <class T>
  T* GetComponentInParent() const {
    for (Transform* t = transform_; t; t = t->parent()) {
      if (T* c = t->gameObject().GetComponent<T>()) return c;
    }
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  /// The callbacks (Behaviour::Callback bits) that some behaviour attached to this object overrides,
  /// so that the runtime can pass an object by that no behaviour of listens.
  std::uint32_t heardCallbacks() const { return heard_; }

  /// The first active object with this name in creation order; "a/b" finds child b of root a.
  static GameObject* Find(std::string_view name);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

 private:
  friend class Scene;
  friend class Transform;
  friend class Behaviour;
  friend class RoutineScheduler;
  GameObject(Scene& scene, std::string name);

  void Attach(std::unique_ptr<Component> component, std::uint32_t callbacks);
  void OnParentChanged(bool wasRoot);
  void RefreshActiveInHierarchy();
  int rootIndex() const;
  void SetRootIndex(int index);
  template <class T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    }
    for (Transform* child : transform_->children()) {
      child->gameObject().CollectInChildren(found, includeInactive);
    }
  }

  Scene* scene_;
  Transform* transform_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool survives_ = false;
  bool destroying_ = false;
  std::uint32_t heard_ = 0;  // union of the behaviours' callbacks (it never shrinks)

  std::size_t sceneIndex_ = 0;  // place in the scene's object list
};

template <class T>
T* Component::GetComponent() const {
  return gameObject().GetComponent<T>();
}

}  // namespace engine
