/*
 * Drives the registered animators once per frame in two passes: clocks, events and transitions
 * first, inverse kinematics second. All animators have therefore moved on before the first
 * OnAnimatorIK runs. A file-local pointer, set by the constructor and cleared by the destructor,
 * is what Current() hands out.
 */
#include "engine/anim/AnimatorSystem.h"

#include "engine/anim/Animator.h"
#include "engine/core/Check.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
AnimatorSystem* current = nullptr;
}  // namespace

AnimatorSystem::AnimatorSystem() {
  Check(!current, "a second AnimatorSystem while one lives: one runtime at a time");
  current = this;
}

AnimatorSystem::~AnimatorSystem() {
  current = nullptr;
}

AnimatorSystem& AnimatorSystem::Current() {
  Check(current, "AnimatorSystem::Current() with no runtime running");
  return *current;
}

void AnimatorSystem::Add(Animator& animator) {
  animators_.Add(animator);
}
void AnimatorSystem::Remove(const Animator& animator) {
  animators_.Remove(animator);
}

// The name alone is the key, shared by all animators: once one has reported it, the others stay
// quiet. The transparent comparator lets find() take the view without building a string.
bool AnimatorSystem::FirstWarning(std::string_view name) {
  if (warned_.find(name) != warned_.end()) return false;
  warned_.emplace(name);
  return true;
}

void AnimatorSystem::Update() {
  // Index loops: an event or IK callback may enable or disable animators.
  for (std::size_t i = 0; i < animators_.size(); ++i) {
    Animator* a = animators_[i];
    if (!a || !a->isActiveAndEnabled()) continue;
    a->Advance(a->updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime()
                                                                 : Time::deltaTime());
  }
  for (std::size_t i = 0; i < animators_.size(); ++i) {
    Animator* a = animators_[i];
    if (a && a->isActiveAndEnabled()) RunIKPass(*a);
  }
  animators_.Compact();
}

void AnimatorSystem::RunIKPass(Animator& animator) {
  GameObject& go = animator.gameObject();
  // The size and the enabled state are read afresh at each step, because an earlier callback may
  // have changed them.
  for (std::size_t c = 0; c < go.components().size(); ++c) {
    auto* b = dynamic_cast<Behaviour*>(go.components()[c].get());
    if (b && (b->callbacks() & Behaviour::kAnimatorIK) && b->isActiveAndEnabled()) b->OnAnimatorIK(0);
  }
}

}  // namespace engine
