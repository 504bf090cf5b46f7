#pragma once
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/HandleList.h"

namespace engine {

class Animator;

/// Advances the active and enabled animators and runs their inverse-kinematics pass. One per runtime,
/// reachable through Current() while it lives.
class AnimatorSystem {
 public:
  AnimatorSystem();
  ~AnimatorSystem();
  AnimatorSystem(const AnimatorSystem&) = delete;
  AnimatorSystem& operator=(const AnimatorSystem&) = delete;

  static AnimatorSystem& Current();

  /// Once per frame, after Update and its routines: every animator moves on by its clock (scaled or
  /// unscaled frame time) × speed, firing its events and at most one transition; then, for each, the
  /// behaviours of its object that override OnAnimatorIK get OnAnimatorIK(0).
  void Update();

  // Used by Animator.
  void Add(Animator& animator);
  void Remove(const Animator& animator);
  /// True the first time a name is reported in this runtime, so a bad name logs once, not per frame.
  bool FirstWarning(std::string_view name);

 private:
  void RunIKPass(Animator& animator);

  HandleList<Animator> animators_;
  std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
