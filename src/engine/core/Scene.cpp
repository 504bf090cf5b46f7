/*
 * Owns the game objects through objects_ and takes behaviours from waking, through their step and
 * frame callbacks, to destruction. New behaviours can wait in pendingAwake_ for a build scope to
 * close and in pendingStart_ for RunPendingStarts; only live, started ones get update calls.
 * Destroy queues a handle, and FlushDestroys later disables the target, calls OnDestroy and frees
 * it. Callbacks may add or remove entries in mid-loop, so the callback loops go by index, removal
 * leaves nulls, and Compact closes the gaps at the end of a flush or during a load.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <limits>

#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
Scene* current = nullptr;
constexpr double kTimeSlack = 1e-6;
}  // namespace

Scene::Scene() {
  Check(!current, "a second Scene while one lives: one runtime at a time");
  current = this;
  for (auto& list : lists_)
    list.reserve(256);
  objects_.reserve(1024);
  pendingStart_.reserve(256);
  destroyQueue_.reserve(64);
  destroyScratch_.reserve(64);
}

Scene::~Scene() {
  // Roots first, each with its subtree, so that no object outlives its parent.
  while (!roots_.empty())
    DestroyObjectNow(*roots_.back());
  // Cleared last, because OnDestroy callbacks run by the loop above may still call Current().
  current = nullptr;
}

Scene& Scene::Current() {
  Check(current, "Scene::Current() with no runtime running");
  return *current;
}

bool Scene::exists() {
  return current != nullptr;
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
  std::unique_ptr<GameObject> owned(new GameObject(*this, std::move(name)));
  GameObject& go = *owned;
  // Must stay equal to the object's position in objects_, since DeleteSubtree frees the entry by
  // this index.
  go.sceneIndex_ = objects_.size();
  objects_.push_back(std::move(owned));
  roots_.push_back(&go);
  if (parent) go.transform().SetParent(parent, false);
  return go;
}

// A plain name searches all active objects in creation order, at any depth. A path such as
// "Level/Door/Knob" takes the first active root named "Level" and looks up "Door/Knob" below it;
// later roots of the same name are not tried.
GameObject* Scene::Find(std::string_view name) const {
  const std::size_t slash = name.find('/');
  if (slash != std::string_view::npos) {
    GameObject* root = nullptr;
    for (GameObject* r : roots_) {
      if (r->name == name.substr(0, slash) && r->activeInHierarchy()) {
        root = r;
        break;
      }
    }
    if (!root) return nullptr;
    Transform* t = root->transform().Find(name.substr(slash + 1));
    return t && t->gameObject().activeInHierarchy() ? &t->gameObject() : nullptr;
  }
  for (const auto& go : objects_) {
    if (go && go->activeInHierarchy() && go->name == name) return go.get();
  }
  return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
  for (const auto& go : objects_) {
    if (go && go->activeInHierarchy() && go->tag == tag) return go.get();
  }
  return nullptr;
}

std::vector<GameObject*> Scene::FindAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> found;
  for (const auto& go : objects_) {
    if (go && go->activeInHierarchy() && go->tag == tag) found.push_back(go.get());
  }
  return found;
}

// Build scopes.

Scene::BuildScope::BuildScope(Scene& scene) : scene_(scene) {
  ++scene_.buildDepth_;
}

Scene::BuildScope::~BuildScope() {
  // Only the outermost scope wakes anything. A scope that opens and closes inside an Awake brings
  // the depth back to 0, so it walks the whole list itself and clears it; the outer loop then sees
  // size 0 and ends.
  if (--scene_.buildDepth_ > 0) return;
  // Wake in the order the components were added; Awake may create objects of its own.
  for (std::size_t i = 0; i < scene_.pendingAwake_.size(); ++i) {
    // Null when the behaviour died before its turn. One on an inactive object is passed over and
    // leaves the list with the rest.
    Behaviour* b = scene_.pendingAwake_[i].get();
    if (b && b->gameObject().activeInHierarchy()) b->Awaken();
  }
  scene_.pendingAwake_.clear();
}

void Scene::QueueAwake(Behaviour& behaviour) {
  pendingAwake_.emplace_back(&behaviour);
}

// Callback lists.

void Scene::List(Behaviour& b) {
  // The order must match ListId, because the position here is also the index into lists_ and
  // listIndex_.
  const std::uint32_t bits[3] = {Behaviour::kFixedUpdate, Behaviour::kUpdate, Behaviour::kLateUpdate};
  for (int list = 0; list < 3; ++list) {
    if (b.callbacks_ & bits[list]) {
      b.listIndex_[list] = static_cast<int>(lists_[list].size());
      lists_[list].push_back(&b);
    }
  }
}

void Scene::Unlist(Behaviour& b) {
  for (int list = 0; list < 3; ++list) {
    if (b.listIndex_[list] >= 0) {
      // Nulled rather than erased, so that a callback loop now walking this list neither skips nor
      // repeats a neighbour.
      lists_[list][static_cast<std::size_t>(b.listIndex_[list])] = nullptr;
      b.listIndex_[list] = -1;
      needsCompaction_ = true;
    }
  }
}

void Scene::QueueStart(Behaviour& b) {
  if (b.startQueued_) return;
  b.startQueued_ = true;
  pendingStart_.emplace_back(&b);
}

void Scene::RunPendingStarts() {
  // A Start may enable more components; they start in this same pass.
  for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
    Behaviour* b = pendingStart_[i].get();
    if (!b) continue;
    // Cleared before the checks, so a behaviour disabled before its Start can be queued again when
    // it is next enabled.
    b->startQueued_ = false;
    if (b->started_ || !b->live_) continue;
    // Set before the call: if Start gets its own behaviour queued again, the check above drops the
    // second entry.
    b->started_ = true;
    b->Start();
  }
  pendingStart_.clear();
}

void Scene::CallFixedUpdate() {
  auto& list = lists_[kFixedList];
  // The size is read again on each pass because FixedUpdate may list more behaviours. A newly
  // enabled one is not called until RunPendingStarts has started it.
  for (std::size_t i = 0; i < list.size(); ++i) {
    Behaviour* b = list[i];
    if (b && b->live_ && b->started_) b->FixedUpdate();
  }
}

void Scene::CallUpdate() {
  auto& list = lists_[kUpdateList];
  for (std::size_t i = 0; i < list.size(); ++i) {
    Behaviour* b = list[i];
    if (b && b->live_ && b->started_) b->Update();
  }
}

void Scene::CallLateUpdate() {
  auto& list = lists_[kLateList];
  for (std::size_t i = 0; i < list.size(); ++i) {
    Behaviour* b = list[i];
    if (b && b->live_ && b->started_) b->LateUpdate();
  }
}

void Scene::BroadcastApplicationPause(bool paused) {
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    GameObject* go = objects_[i].get();
    if (!go || !go->activeInHierarchy()) continue;
    for (std::size_t c = 0; c < go->components_.size(); ++c) {
      auto* b = dynamic_cast<Behaviour*>(go->components_[c].get());
      // Tests neither live_ nor started_, so a disabled behaviour on an active object is told as
      // well.
      if (b && (b->callbacks_ & Behaviour::kApplicationPause)) b->OnApplicationPause(paused);
    }
  }
}

// Destruction.

void Destroy(Object& target, float delaySeconds) {
  Scene::Current().Destroy(target, delaySeconds);
}

void Destroy(Object* target, float delaySeconds) {
  if (target) Destroy(*target, delaySeconds);
}

void Scene::Destroy(Object& target, float delaySeconds) {
  if (dynamic_cast<Transform*>(&target)) {
    Log::Write("Destroying a transform is not allowed; destroy its game object instead");
    return;
  }
  // Without a delay the due time is minus infinity, which passes the test in FlushDestroys
  // whatever the clock reads.
  const double due =
      delaySeconds > 0 ? Time::preciseTime() + delaySeconds : -std::numeric_limits<double>::infinity();
  // A handle makes repeated requests harmless: once the first has been carried out, the others
  // read null and are skipped.
  destroyQueue_.push_back({Handle<Object>(&target), due});
}

void Scene::FlushDestroys() {
  // OnDestroy may destroy more; those go in the next round of this same flush.
  for (int round = 0; round < 16 && !destroyQueue_.empty(); ++round) {
    // The swap leaves destroyQueue_ free to take requests made by OnDestroy while this round walks
    // the scratch list. After 16 rounds the rest waits for the next flush, so an endless chain
    // cannot hang the frame.
    destroyScratch_.swap(destroyQueue_);
    // The slack absorbs rounding: a delay of 0.1f is really about 0.1000000015 and would otherwise
    // miss a frame exactly 0.1 seconds later.
    const double now = Time::preciseTime() + kTimeSlack;
    bool any = false;
    for (const PendingDestroy& d : destroyScratch_) {
      Object* target = d.target.get();
      if (!target) continue;
      if (d.due > now) {
        destroyQueue_.push_back(d);
        continue;
      }
      any = true;
      if (auto* go = dynamic_cast<GameObject*>(target)) {
        DestroyObjectNow(*go);
      } else {
        DestroyComponentNow(static_cast<Component&>(*target));
      }
    }
    destroyScratch_.clear();
    // Only entries that are not yet due remain, and another round would just move them back and
    // forth.
    if (!any) break;
  }
  if (needsCompaction_) Compact();
}

void Scene::TearDown(GameObject& go) {
  // The mark makes DestroyObjectNow return at once if this object is destroyed again during its
  // own teardown.
  go.destroying_ = true;
  for (std::size_t i = 0; i < go.components_.size(); ++i) {
    auto* b = dynamic_cast<Behaviour*>(go.components_[i].get());
    if (!b) continue;
    b->StopAllRoutines();
    b->Refresh();  // OnDisable if it was live
  }
  for (Transform* child : go.transform().children())
    TearDown(child->gameObject());
}

void Scene::DestroyObjectNow(GameObject& go) {
  if (go.destroying_) return;
  TearDown(go);
  // OnDestroy once everything in the subtree has been disabled, parents first. The list's storage
  // is kept for the next destroy (taken, so that a destroy from within OnDestroy gets its own).
  std::vector<GameObject*> subtree = std::move(subtreeScratch_);
  subtree.clear();
  subtree.push_back(&go);
  // The list grows while it is walked, which gives breadth-first order: A with children B and C,
  // and D under B, comes out as A, B, C, D.
  for (std::size_t i = 0; i < subtree.size(); ++i) {
    for (Transform* child : subtree[i]->transform().children())
      subtree.push_back(&child->gameObject());
  }
  for (GameObject* o : subtree) {
    for (std::size_t c = 0; c < o->components_.size(); ++c) {
      auto* b = dynamic_cast<Behaviour*>(o->components_[c].get());
      // A behaviour that never woke gets no OnDestroy.
      if (b && b->awoken_) b->OnDestroy();
    }
  }
  subtreeScratch_ = std::move(subtree);

  Transform& t = go.transform();
  // Unlinked before deletion, so that neither the parent's children nor roots_ keeps a pointer to
  // a freed object.
  if (t.parent()) {
    t.DetachFromParent();
  } else {
    RemoveRoot(go);
  }
  DeleteSubtree(go);
}

void Scene::DeleteSubtree(GameObject& go) {
  // Children go first, each detached before it is freed, so the loop ends when the list is empty.
  while (!go.transform().children().empty()) {
    GameObject& child = go.transform().children().back()->gameObject();
    child.transform().DetachFromParent();
    DeleteSubtree(child);
  }
  // Leaves a null in place, so the sceneIndex_ of the other objects stays right until Compact.
  objects_[go.sceneIndex_].reset();
  needsCompaction_ = true;
}

void Scene::DestroyComponentNow(Component& component) {
  GameObject& go = component.gameObject();
  if (auto* b = dynamic_cast<Behaviour*>(&component)) {
    b->StopAllRoutines();
    // Must come before Refresh, which works out from it that the behaviour is no longer live.
    b->enabled_ = false;
    b->Refresh();  // OnDisable if it was live
    if (b->awoken_) b->OnDestroy();
  }
  auto& list = go.components_;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->get() == &component) {
      // This frees the component and invalidates the iterator, hence the immediate return.
      list.erase(it);
      return;
    }
  }
}

// Moves entries and renumbers them: in [a, null, c], c goes from index 2 to 1. It must not run
// while a loop is walking these lists by index.
void Scene::Compact() {
  std::erase(objects_, nullptr);
  for (std::size_t i = 0; i < objects_.size(); ++i)
    objects_[i]->sceneIndex_ = i;
  for (int l = 0; l < 3; ++l) {
    auto& list = lists_[l];
    std::erase(list, nullptr);
    for (std::size_t i = 0; i < list.size(); ++i)
      list[i]->listIndex_[l] = static_cast<int>(i);
  }
  needsCompaction_ = false;
}

// Roots.

void Scene::AddRoot(GameObject& go) {
  roots_.push_back(&go);
}

void Scene::RemoveRoot(GameObject& go) {
  auto it = std::find(roots_.begin(), roots_.end(), &go);
  if (it != roots_.end()) roots_.erase(it);
}

// Returns the number of roots when the object is not one of them.
int Scene::RootIndex(const GameObject& go) const {
  return static_cast<int>(std::find(roots_.begin(), roots_.end(), &go) - roots_.begin());
}

void Scene::SetRootIndex(GameObject& go, int index) {
  RemoveRoot(go);
  // The index counts positions after the removal: with roots A, B, C, moving A to 2 gives B, C, A.
  // Values out of range go to the nearest end.
  index = std::clamp(index, 0, static_cast<int>(roots_.size()));
  roots_.insert(roots_.begin() + index, &go);
}

// Loading.

void Scene::BeginLoad(std::string name, int buildIndex) {
  // Collected first because DestroyObjectNow removes entries from roots_. Only a root's own
  // survives_ counts; its children share its fate.
  std::vector<GameObject*> doomed;
  for (GameObject* root : roots_) {
    if (!root->survives_) doomed.push_back(root);
  }
  for (GameObject* root : doomed)
    DestroyObjectNow(*root);
  if (needsCompaction_) Compact();
  // Changed after the destruction, so OnDestroy callbacks still see the old scene's name and
  // index.
  name_ = std::move(name);
  buildIndex_ = buildIndex;
}

}  // namespace engine
