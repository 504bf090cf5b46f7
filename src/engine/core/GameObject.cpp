/*
 * Owns an object's components and keeps its effective active state in step with its own flag and
 * its parent's. Changes of either go through RefreshActiveInHierarchy(), which updates this
 * object's behaviours first and then its children.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string objectName) : name(std::move(objectName)), scene_(&scene) {
  auto t = std::make_unique<Transform>();
  t->gameObject_ = this;
  // Stays valid for the object's whole life, since the transform is the first component and the
  // last one destroyed.
  transform_ = t.get();
  components_.push_back(std::move(t));
}

GameObject::~GameObject() {
  // Last added first; the transform (first) goes last so that others can still reach it.
  while (!components_.empty())
    components_.pop_back();
}

void GameObject::Attach(std::unique_ptr<Component> component, std::uint32_t callbacks) {
  component->gameObject_ = this;
  Component* raw = component.get();
  components_.push_back(std::move(component));
  auto* behaviour = dynamic_cast<Behaviour*>(raw);
  if (!behaviour) return;
  behaviour->callbacks_ = callbacks;
  heard_ |= callbacks;

  scene_->List(*behaviour);
  // A behaviour added to an inactive object is not awoken here; RefreshActiveInHierarchy() does it
  // on activation.
  if (!activeInHierarchy_ || destroying_) return;
  if (scene_->building()) {
    scene_->QueueAwake(*behaviour);
  } else {
    behaviour->Awaken();
  }
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active || destroying_) return;
  activeSelf_ = active;
  RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
  const Transform* parent = transform_->parent();
  // Looking one level up is enough, as the parent's value already covers its own ancestors.
  const bool now = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
  // An unchanged value ends the walk: the children depend on it and on their own flags, so theirs
  // hold too.
  if (now == activeInHierarchy_) return;
  // Stored before the loops because Refresh() and the children read it.
  activeInHierarchy_ = now;
  // Index loops: callbacks may add components or children.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    auto* b = dynamic_cast<Behaviour*>(components_[i].get());
    if (!b) continue;
    if (!now) {
      // Routines stop here and not in Refresh(), so disabling a single behaviour leaves them
      // running.
      b->StopAllRoutines();
      b->Refresh();
    } else if (b->awoken_) {
      b->Refresh();
    } else if (scene_->building()) {
      scene_->QueueAwake(*b);
    } else {
      b->Awaken();
    }
  }
  const auto& children = transform_->children();
  for (std::size_t i = 0; i < children.size(); ++i)
    children[i]->gameObject().RefreshActiveInHierarchy();
}

void GameObject::OnParentChanged(bool wasRoot) {
  const bool isRoot = transform_->parent() == nullptr;
  // A move from one parent to another leaves the root list alone, but may still change the active
  // state.
  if (wasRoot && !isRoot) scene_->RemoveRoot(*this);
  if (!wasRoot && isRoot) scene_->AddRoot(*this);
  RefreshActiveInHierarchy();
}

void GameObject::MarkSurvivesSceneLoads() {
  // The flag is stored on the root of this moment and looked up on the current root, so after a
  // later change of parent the new root's flag decides.
  transform_->root().gameObject().survives_ = true;
}

bool GameObject::survivesSceneLoads() const {
  return transform_->root().gameObject().survives_;
}

int GameObject::rootIndex() const {
  return scene_->RootIndex(*this);
}
void GameObject::SetRootIndex(int index) {
  scene_->SetRootIndex(*this, index);
}

GameObject* GameObject::Find(std::string_view name) {
  return Scene::Current().Find(name);
}
GameObject* GameObject::FindWithTag(std::string_view tag) {
  return Scene::Current().FindWithTag(tag);
}
std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  return Scene::Current().FindAllWithTag(tag);
}

}  // namespace engine
